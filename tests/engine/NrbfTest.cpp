/*
 * Tests reading and writing of a record in a binary stream of tagged parts. The record describes
 * itself by names and pointers to its members, and read fills it through them. A stream laid out
 * by hand serves as the good example, and the bad ones are made from it by changing single bytes
 * or cutting it short.
 */
#include <gtest/gtest.h>

#include "engine/Error.h"
#include "engine/Nrbf.h"

namespace engine::nrbf {
namespace {

using namespace std::string_literals;

struct Sample {
    std::int32_t number = 0;
    std::vector<std::int64_t> list{};

    // The description points into this object, so the object must outlive it. Names are matched,
    // not positions: the stream below has l before n.
    Description describe() { return {"S", {{"n", &number}, {"l", &list}}}; }
    friend bool operator==(const Sample&, const Sample&) = default;
};

/// Written by hand as another writer might: other ids, another library, the members the other way round.
const std::string FOREIGN =
    "\x00\x07\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0"  // header, root 7
    "\x0C\x09\0\0\0\x01X"                       // library 9
    "\x05\x07\0\0\0\x01S\x02\0\0\0\x01l\x01n"   // class and member names, from byte 24
    "\x07\x00\x09\x08\x09\0\0\0"                // kinds, types and library, from byte 39
    "\x09\x2A\0\0\0\xFE\xFF\xFF\xFF"            // values, from byte 47
    "\x0F\x2A\0\0\0\x01\0\0\0\x09"              // array 42, from byte 56
    "\0\0\0\0\x01\0\0\0\x0B"s;

TEST(Nrbf, ReadsAnotherWritersStreamAndItsOwn) {
    Sample sample;
    read(FOREIGN, sample.describe());
    // Numbers are stored lowest byte first: FE FF FF FF is -2, and the eight bytes of the list's
    // one entry have a 1 in the fifth, which is 2 to the power of 32.
    EXPECT_EQ(sample, (Sample{-2, {std::int64_t{1} << 32}}));

    Sample copy;
    // A text of 300 characters needs a length of two bytes, since each holds seven bits; the
    // lengths of text in the stream above all fit in one.
    read(write(sample.describe(), std::string(300, 'x')), copy.describe());
    EXPECT_EQ(copy, sample);
}

TEST(Nrbf, RefusesAnythingElseAndLeavesTheRecordAlone) {
    // Overwrites as many bytes as it is given, so the offsets noted beside the stream stay valid.
    // Only the null array is made otherwise, as it is four bytes shorter than the reference it
    // replaces.
    const auto with = [](std::size_t at, const std::string& bytes) {
        return std::string(FOREIGN).replace(at, bytes.size(), bytes);
    };
    std::vector<std::pair<std::string, std::string>> cases{
        {"version", with(9, "\x02")},
        {"endless string length", with(22, "\xFF\xFF\xFF\xFF\xFF")},
        {"not the root", with(25, "\x08")},
        {"another class", with(30, "T")},
        {"huge member count", with(31, "\xFF\xFF\xFF\x7F")},
        {"missing member", with(38, "m")},
        {"member kind", with(39, "\x01")},
        {"array of another type", with(41, "\x08")},
        {"unknown primitive", with(42, "\x12")},
        {"unknown library", with(43, "\x01")},
        {"dangling reference", with(48, std::string(1, 43))},
        {"null array", std::string(FOREIGN).replace(47, 5, "\x0A")},
        {"huge array", with(61, "\xFF\xFF\xFF\x7F")},
        {"negative array", with(61, "\xFF\xFF\xFF\xFF")},
        {"two streams", FOREIGN + FOREIGN},
    };
    // All beginnings of the stream, from none of its 75 bytes to all but the last.
    for (std::size_t size = 0; size < FOREIGN.size(); ++size)
        cases.emplace_back("truncated", FOREIGN.substr(0, size));

    for (const auto& [name, bytes] : cases) {
        // Values that differ from the defaults and from the stream, so that a record cleared or
        // half filled before the error would show.
        Sample sample{5, {6}};
        EXPECT_THROW(read(bytes, sample.describe()), Error) << name;
        EXPECT_EQ(sample, (Sample{5, {6}})) << name;
    }
}

}  // namespace
}  // namespace engine::nrbf
