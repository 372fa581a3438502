#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The part of MS-NRBF that holds one object of one class, whose members are primitives and arrays of them.
namespace engine::nrbf {

/// Where the value of a member lives.
using Field = std::variant<bool*, std::int32_t*, std::int64_t*, std::vector<bool>*,
                           std::vector<std::int32_t>*, std::vector<std::int64_t>*>;

struct Member {
    std::string name;
    Field field;
};

/// The one description of a record that serves both reading and writing.
struct Description {
    std::string className;
    std::vector<Member> members;
};

std::string write(const Description& pRecord, std::string_view pLibraryName);

/// Fills the described fields, matching members by name and passing over those it does not know. Any library
/// name and any object ids will do. Throws `Error` for anything else, and then has changed no field.
void read(std::string_view pBytes, const Description& pRecord);

}  // namespace engine::nrbf
