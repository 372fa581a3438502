#pragma once

#include <functional>
#include <string>

namespace engine {

enum class AdvertResult { FAILED, SKIPPED, FINISHED };

/// What a placement has to show. Only the service that handed it out knows more about it.
struct AdvertContent {
    std::string name;
};

class AdvertService {
public:
    using Completion = std::function<void(AdvertResult)>;

    virtual ~AdvertService() = default;

    virtual void initialise(const std::string& pGameId, bool pTestMode) = 0;
    virtual bool isReady(const std::string& pPlacement) const = 0;
    /// Null if the placement has nothing to show.
    virtual const AdvertContent* contentOf(const std::string& pPlacement) const = 0;
    /// `pOnClosed` is called once, in a later frame.
    virtual void show(const AdvertContent& pContent, Completion pOnClosed) = 0;
};

/// Never ready.
class NoAdverts final : public AdvertService {
public:
    void initialise(const std::string& /*pGameId*/, bool /*pTestMode*/) override {}
    bool isReady(const std::string& /*pPlacement*/) const override { return false; }
    const AdvertContent* contentOf(const std::string& /*pPlacement*/) const override { return nullptr; }
    void show(const AdvertContent& /*pContent*/, Completion /*pOnClosed*/) override {}
};

}  // namespace engine
