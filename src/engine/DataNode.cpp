/*
 * Reads a JSON file and hands out its values by type, throwing an error that names the place when
 * a value is missing or of the wrong kind. Each node holds a pointer into the parsed document and
 * the path that led to it, which grows with each step down, as in "file > key > 3".
 */
#include "engine/DataNode.h"

#include <nlohmann/json.hpp>

#include "engine/Error.h"
#include "engine/Files.h"

namespace engine {

using nlohmann::json;

DataNode::DataNode(std::shared_ptr<const json> pValue, std::string pWhere)
    : mValue(std::move(pValue)), mWhere(std::move(pWhere)) {}

DataNode DataNode::load(const std::filesystem::path& pFile) {
    try {
        return {std::make_shared<const json>(json::parse(readFile(pFile))), pFile.string()};
    } catch (const json::exception& failure) {
        throw Error("{}: {}", pFile.string(), failure.what());
    }
}

// False also for a value that is not an object, so looking up a key in a list reports it as
// missing.
bool DataNode::has(const std::string& pKey) const { return mValue->contains(pKey); }

DataNode DataNode::operator[](const std::string& pKey) const {
    if (!has(pKey)) fail(fmt::format("\"{}\" is missing", pKey));
    return child(mValue->at(pKey), pKey);
}

std::vector<std::string> DataNode::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : checked(mValue->is_object(), "an object").items()) keys.push_back(entry.key());
    return keys;
}

std::vector<DataNode> DataNode::items() const {
    std::vector<DataNode> items;
    for (const json& item : checked(mValue->is_array(), "a list"))
        items.push_back(child(item, std::to_string(items.size())));
    return items;
}

std::string DataNode::text() const { return checked(mValue->is_string(), "a text").get<std::string>(); }

float DataNode::number() const { return checked(mValue->is_number(), "a number").get<float>(); }

bool DataNode::flag() const { return checked(mValue->is_boolean(), "true or false").get<bool>(); }

std::vector<float> DataNode::numbers(std::size_t pCount) const {
    std::vector<float> numbers;
    for (const DataNode& item : items()) numbers.push_back(item.number());
    if (numbers.size() != pCount) fail(fmt::format("expected {} numbers", pCount));
    return numbers;
}

Vec2 DataNode::vec2() const {
    const std::vector<float> pair = numbers(2);
    return {pair[0], pair[1]};
}

void DataNode::fail(const std::string& pReason) const { throw Error("{}: {}", mWhere, pReason); }

DataNode DataNode::child(const json& pValue, const std::string& pName) const {
    // Shares ownership of the whole document while pointing at one value inside it, so nothing is
    // copied and a child may outlive its parent node.
    return {std::shared_ptr<const json>(mValue, &pValue), mWhere + " > " + pName};
}

const json& DataNode::checked(bool pIsAsExpected, const char* pExpected) const {
    if (!pIsAsExpected) fail(fmt::format("expected {}", pExpected));
    return *mValue;
}

}  // namespace engine
