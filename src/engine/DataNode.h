#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Vec2.h"

namespace engine {

/// A value in a JSON file. Asking it for something that it is not throws an `Error` that says where.
class DataNode {
public:
    static DataNode load(const std::filesystem::path& pFile);

    bool has(const std::string& pKey) const;
    DataNode operator[](const std::string& pKey) const;
    std::vector<std::string> keys() const;
    std::vector<DataNode> items() const;

    std::string text() const;
    float number() const;
    bool flag() const;
    /// A list of exactly `pCount` numbers.
    std::vector<float> numbers(std::size_t pCount) const;
    Vec2 vec2() const;

    /// Throws an `Error` that blames this value.
    [[noreturn]] void fail(const std::string& pReason) const;

private:
    DataNode(std::shared_ptr<const nlohmann::json> pValue, std::string pWhere);
    DataNode child(const nlohmann::json& pValue, const std::string& pName) const;
    const nlohmann::json& checked(bool pIsAsExpected, const char* pExpected) const;

    std::shared_ptr<const nlohmann::json> mValue;
    std::string mWhere;
};

}  // namespace engine
