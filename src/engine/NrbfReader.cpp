/*
 * Parses a binary stream in the .NET NRBF layout that holds one root object, and copies its
 * members into the caller's fields. A Stream consumes the whole input through its Cursor while it
 * is constructed, keeping views of the members and arrays instead of copies, so the input must
 * outlive it. Wanted members are then looked up by name, with array references resolved by id, and
 * their bytes are decoded into the fields. Malformed or unexpected input ends in an Error.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "engine/Error.h"
#include "engine/Nrbf.h"
#include "engine/NrbfFormat.h"

namespace engine::nrbf {
namespace {

/// The bytes that are still to be read. Nothing is taken without checking that it is there.
class Cursor {
public:
    explicit Cursor(std::string_view pBytes) : mBytes(pBytes) {}

    std::size_t remaining() const { return mBytes.size(); }

    // The count is 64 bits wide, so a length multiplied by an element size arrives here whole.
    // Once it is known to fit in what remains, narrowing it to size_t loses nothing.
    std::string_view takeBytes(std::uint64_t pCount) {
        if (pCount > remaining()) throw Error("the data ends too early");
        const std::string_view taken = mBytes.substr(0, static_cast<std::size_t>(pCount));
        mBytes.remove_prefix(taken.size());
        return taken;
    }

    // Puts the value together from its lowest byte up, whatever the machine's own byte order or
    // alignment: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The cast to uint8_t keeps a char
    // above 0x7F from smearing its sign over the higher bytes.
    template <typename Value>
    Value take() {
        const std::string_view bytes = takeBytes(sizeof(Value));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        return static_cast<Value>(value);
    }

    /// The count of things that follow, each at least a byte long.
    std::size_t takeCount() {
        // Read as unsigned, so a negative count turns into 2^31 or more and has to pass the same
        // test. That test also bounds what callers allocate or loop over by the size of the input.
        const auto count = take<std::uint32_t>();
        if (count > remaining()) throw Error("the data ends too early for a count of {}", count);
        return count;
    }

    std::string_view takeString() {
        std::uint64_t length = 0;
        // The length comes in groups of seven bits, lowest first, and a set top bit means that
        // another follows: AC 02 is 0x2C + (2 << 7) = 300. Five bytes are the limit; if the fifth
        // still has its top bit set, the loop runs out and the length is refused.
        for (unsigned shift = 0; shift < 35; shift += 7) {
            const auto byte = take<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7FU} << shift;
            if (byte < 0x80) return takeBytes(length);
        }
        throw Error("a string's length is malformed");
    }

    void expect(Record pRecord, const char* pName) {
        if (take<Record>() != pRecord) throw Error("the {} record is missing", pName);
    }

private:
    std::string_view mBytes;
};

std::uint64_t sizeOf(Primitive pPrimitive) {
    switch (pPrimitive) {
        case Primitive::BOOLEAN: return sizeof(bool);
        case Primitive::INT32: return sizeof(std::int32_t);
        case Primitive::INT64: return sizeof(std::int64_t);
    }
    // Reached by a type byte from the stream that matches none of the cases.
    throw Error("primitive type {} is not supported", static_cast<int>(pPrimitive));
}

/// A primitive or an array as it lies in the stream.
struct Value {
    MemberType type;
    std::string_view bytes;
};

/// A whole stream, checked and indexed. It points into the bytes that it was made from.
class Stream {
public:
    // These calls must stay in the stream's own order, because each starts where the one before
    // left the cursor.
    Stream(std::string_view pBytes, std::string_view pClassName) : mCursor(pBytes) {
        readHeaderAndLibrary();
        readClass(pClassName);
        for (StoredMember& member : mMembers) readValue(member);
        readArraysToEnd();
    }

    // References are resolved here and not while reading, because an array may follow the object
    // that refers to it. A null array or a dangling id is therefore an error only for a member
    // that is asked for.
    Value valueOf(const Member& pWanted) const {
        const auto member = std::ranges::find(mMembers, pWanted.name, &StoredMember::name);
        if (member == mMembers.end()) throw Error("member {} is missing", pWanted.name);
        Value value = member->value;
        if (value.type.kind == Kind::PRIMITIVE_ARRAY) {
            if (!member->arrayId || !mArrays.contains(*member->arrayId))
                throw Error("array {} is missing", pWanted.name);
            value = mArrays.at(*member->arrayId);
        }
        // An array brings its own element type, which must agree with the one its class declared,
        // and both with the field's. Decoding relies on this, as it takes the element size from
        // the field.
        if (value.type != member->value.type || value.type != typeOf(pWanted.field)) {
            throw Error("member {} has the wrong type", pWanted.name);
        }
        return value;
    }

private:
    struct StoredMember {
        std::string_view name;
        Value value{};
        std::optional<std::int32_t> arrayId{};
    };

    void readHeaderAndLibrary() {
        mCursor.expect(Record::HEADER, "header");
        mRootId = mCursor.take<std::int32_t>();
        // The header id plays no part here, but must be consumed to reach the version.
        mCursor.take<std::int32_t>();
        if (mCursor.take<std::int32_t>() != MAJOR_VERSION || mCursor.take<std::int32_t>() != MINOR_VERSION) {
            throw Error("the format's version is not 1.0");
        }
        mCursor.expect(Record::LIBRARY, "library");
        mLibraryId = mCursor.take<std::int32_t>();
        mCursor.takeString();
    }

    void readClass(std::string_view pClassName) {
        mCursor.expect(Record::CLASS_WITH_MEMBERS_AND_TYPES, "class");
        if (mCursor.take<std::int32_t>() != mRootId) throw Error("the object is not the root");
        if (mCursor.takeString() != pClassName) throw Error("it is not a {} record", pClassName);
        // Names, kinds and primitive types lie in three runs, not member by member, hence the
        // three loops.
        for (std::size_t count = mCursor.takeCount(); count > 0; --count)
            mMembers.push_back({mCursor.takeString()});
        for (StoredMember& member : mMembers) {
            // Either accepted kind has exactly one primitive type in the next run. Another kind
            // let through would put that run out of step.
            const auto kind = member.value.type.kind = mCursor.take<Kind>();
            if (kind != Kind::PRIMITIVE && kind != Kind::PRIMITIVE_ARRAY) {
                throw Error("member kind {} is not supported", static_cast<int>(kind));
            }
        }
        for (StoredMember& member : mMembers) member.value.type.primitive = mCursor.take<Primitive>();
        if (mCursor.take<std::int32_t>() != mLibraryId) throw Error("the class names an unknown library");
    }

    void readValue(StoredMember& pMember) {
        if (pMember.value.type.kind == Kind::PRIMITIVE) {
            pMember.value.bytes = mCursor.takeBytes(sizeOf(pMember.value.type.primitive));
            return;
        }
        switch (mCursor.take<Record>()) {
            case Record::REFERENCE: pMember.arrayId = mCursor.take<std::int32_t>(); break;
            // An array stored in place is indexed like one that comes later, so valueOf need not
            // tell them apart.
            case Record::PRIMITIVE_ARRAY: pMember.arrayId = readArray(); break;
            case Record::NULL_OBJECT: break;
            default: throw Error("an array member holds something else");
        }
    }

    std::int32_t readArray() {
        const auto id = mCursor.take<std::int32_t>();
        const std::size_t length = mCursor.takeCount();
        const auto primitive = mCursor.take<Primitive>();
        // The length is at most 2^32 - 1 and an element at most 8 bytes, so the 64-bit product
        // cannot overflow. Three INT32 elements take 12 bytes.
        const Value array{{Kind::PRIMITIVE_ARRAY, primitive}, mCursor.takeBytes(length * sizeOf(primitive))};
        if (!mArrays.emplace(id, array).second) throw Error("object id {} is used twice", id);
        return id;
    }

    void readArraysToEnd() {
        // Input that stops without an end record fails in take, so the loop cannot run past the
        // data.
        for (auto record = mCursor.take<Record>(); record != Record::END; record = mCursor.take<Record>()) {
            if (record != Record::PRIMITIVE_ARRAY)
                throw Error("record type {} is not expected", static_cast<int>(record));
            readArray();
        }
        if (mCursor.remaining() > 0) throw Error("data follows the end record");
    }

    Cursor mCursor;
    std::int32_t mRootId = 0;
    std::int32_t mLibraryId = 0;
    std::vector<StoredMember> mMembers;
    std::map<std::int32_t, Value> mArrays;
};

template <std::integral Field>
void decode(Cursor pBytes, Field& pField) {
    pField = pBytes.take<Field>();
}

template <typename Element>
void decode(Cursor pBytes, std::vector<Element>& pField) {
    // The division leaves no remainder: readArray took length times the element size, and valueOf
    // has matched the types.
    pField.resize(pBytes.remaining() / sizeof(Element));
    // A forwarding reference also binds to the proxy objects that a vector of bool yields.
    for (auto&& element : pField) element = pBytes.take<Element>();
}

}  // namespace

void read(std::string_view pBytes, const Description& pRecord) {
    const Stream stream(pBytes, pRecord.className);
    // All members are looked up before the first field is written, so an Error about a missing or
    // mistyped one leaves the caller's fields as they were. Values stay in the order of the
    // members, which the second loop's index relies on.
    std::vector<Value> values;
    values.reserve(pRecord.members.size());
    for (const Member& member : pRecord.members) values.push_back(stream.valueOf(member));

    for (std::size_t i = 0; i < values.size(); ++i) {
        std::visit([&](auto* field) { decode(Cursor(values[i].bytes), *field); }, pRecord.members[i].field);
    }
}

}  // namespace engine::nrbf
