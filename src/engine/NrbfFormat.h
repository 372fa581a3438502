/*
 * Defines the tags and version numbers of the format and derives a member's type from the C++
 * field that holds it. The `typeOf` overloads work from the pointer's type alone, and the one for
 * `Field` picks among them by the alternative held.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Nrbf.h"

/// What the MS-NRBF reader and writer agree on. Integers are little-endian.
namespace engine::nrbf {

// These values are bytes of the file format, so they must not be renumbered.
enum class Record : std::uint8_t {
    HEADER = 0x00,
    CLASS_WITH_MEMBERS_AND_TYPES = 0x05,
    REFERENCE = 0x09,
    NULL_OBJECT = 0x0A,
    END = 0x0B,
    LIBRARY = 0x0C,
    PRIMITIVE_ARRAY = 0x0F,
};

enum class Kind : std::uint8_t { PRIMITIVE = 0, PRIMITIVE_ARRAY = 7 };

enum class Primitive : std::uint8_t { BOOLEAN = 1, INT32 = 8, INT64 = 9 };

inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

struct MemberType {
    Kind kind = Kind::PRIMITIVE;
    Primitive primitive = Primitive::BOOLEAN;

    // Equal only if both kind and primitive agree: an INT32 and an array of INT32 differ.
    friend constexpr bool operator==(MemberType, MemberType) = default;
};

constexpr MemberType typeOf(const bool* /*pField*/) { return {Kind::PRIMITIVE, Primitive::BOOLEAN}; }
constexpr MemberType typeOf(const std::int32_t* /*pField*/) { return {Kind::PRIMITIVE, Primitive::INT32}; }
constexpr MemberType typeOf(const std::int64_t* /*pField*/) { return {Kind::PRIMITIVE, Primitive::INT64}; }

template <typename Element>
constexpr MemberType typeOf(const std::vector<Element>* /*pField*/) {
    // The null pointer merely selects the overload for the element and is never followed.
    return {Kind::PRIMITIVE_ARRAY, typeOf(static_cast<const Element*>(nullptr)).primitive};
}

// A field holding a `std::vector<std::int64_t>*` gives `PRIMITIVE_ARRAY` with `INT64`. An
// alternative added to `Field` needs a matching overload above.
inline MemberType typeOf(const Field& pField) {
    return std::visit([](const auto* field) { return typeOf(field); }, pField);
}

}  // namespace engine::nrbf
