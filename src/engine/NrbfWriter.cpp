/*
 * Serialises a record's description into one NRBF stream: header, library, class, member values,
 * then the arrays and the end record. Integral members are written in place, while a vector leaves
 * a reference there and its contents follow later. The two passes are tied together by a running
 * id, which both count up from the same start.
 */
#include "engine/Nrbf.h"
#include "engine/NrbfFormat.h"

namespace engine::nrbf {
namespace {

// Array ids share one number space with these two, so they start at 3.
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::int32_t NO_HEADERS = -1;

class Writer {
public:
    std::string write(const Description& pRecord, std::string_view pLibraryName) {
        put(Record::HEADER, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        put(Record::LIBRARY, LIBRARY_ID);
        putString(pLibraryName);
        putClass(pRecord);

        // The arrays follow the object, numbered as its references to them were.
        mNextId = LIBRARY_ID + 1;
        for (const Member& member : pRecord.members)
            std::visit([this](auto* field) { putValue(*field); }, member.field);
        // Both passes must count the same members in the same order. With an integer and two
        // vectors, the references are 3 and 4, and so are the arrays.
        mNextId = LIBRARY_ID + 1;
        for (const Member& member : pRecord.members)
            std::visit([this](auto* field) { putArray(*field); }, member.field);

        put(Record::END);
        // The buffer is moved out, so a Writer serves for one call.
        return std::move(mBytes);
    }

private:
    void putBytes(std::uint64_t pValue, std::size_t pCount) {
        for (std::size_t i = 0; i < pCount; ++i) mBytes += static_cast<char>(pValue >> (8 * i));
    }

    // Each argument takes as many bytes as its static type, hence the casts of sizes to int32_t: a
    // bare size_t could write eight bytes where the reader takes four.
    template <typename... Values>
    void put(Values... pValues) {
        (putBytes(static_cast<std::uint64_t>(pValues), sizeof(Values)), ...);
    }

    void putString(std::string_view pText) {
        std::size_t length = pText.size();
        // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
        // becomes AC 02. putBytes drops everything above the low byte.
        for (; length >= 0x80; length >>= 7U) putBytes(length | 0x80U, 1);
        putBytes(length, 1);
        mBytes += pText;
    }

    void putClass(const Description& pRecord) {
        put(Record::CLASS_WITH_MEMBERS_AND_TYPES, ROOT_ID);
        putString(pRecord.className);
        put(static_cast<std::int32_t>(pRecord.members.size()));
        for (const Member& member : pRecord.members) putString(member.name);
        for (const Member& member : pRecord.members) put(typeOf(member.field).kind);
        for (const Member& member : pRecord.members) put(typeOf(member.field).primitive);
        put(LIBRARY_ID);
    }

    void putValue(std::integral auto pValue) { put(pValue); }

    template <typename Element>
    void putValue(const std::vector<Element>& /*pArray*/) {
        put(Record::REFERENCE, mNextId++);
    }

    // Already written in place, and it must not use up an id.
    void putArray(std::integral auto /*pValue*/) {}

    template <typename Element>
    void putArray(const std::vector<Element>& pArray) {
        put(Record::PRIMITIVE_ARRAY, mNextId++, static_cast<std::int32_t>(pArray.size()),
            typeOf(&pArray).primitive);
        // The copy has the type Element even for a vector of bool, so put sees a bool and not a
        // proxy.
        for (const Element element : pArray) put(element);
    }

    std::string mBytes;
    std::int32_t mNextId = 0;
};

}  // namespace

std::string write(const Description& pRecord, std::string_view pLibraryName) {
    return Writer().write(pRecord, pLibraryName);
}

}  // namespace engine::nrbf
