// Damaged course registers as a user or an attacker leaves them, and what
// list, verify and repair each do with them, judged by an independent reading
// of the files: repair loses no record in use, and afterwards verify and the
// independent reader find nothing wrong.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "registerfile_oracle.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace {

namespace fs = std::filesystem;

// The layout these helpers rely on: a data record is 280 bytes with the key's length byte at
// offset 4 and its characters from 5. An index page is a 16-bit entry count, a 32-bit number that
// is 0 on a leaf, and 62 entries of 22 bytes from offset 6.
constexpr int TrackRecLen = 280;
constexpr int TrackKeyOffset = 4;   // Bana, a string[12]
constexpr int TrackPageLen = 1370;  // 6 + 62 * (13 + 9)
constexpr int TrackEntryLen = 13 + 9;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
int32_t I32(const std::string& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void PutI32(std::string& b, size_t at, int32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

// The offset of the entry holding key in an index of TRACK99, by scanning
// its pages.
size_t EntryOf(const std::string& ix, const std::string& key) {
    // Page 0 is not searched, and the bound leaves out a last page that is cut short.
    for (size_t p = 1; (p + 1) * TrackPageLen <= ix.size(); ++p) {
        const size_t at = p * TrackPageLen;
        int16_t count;
        std::memcpy(&count, ix.data() + at, 2);
        // A negative count, as one of the cases writes, makes this loop run zero times.
        for (int i = 0; i < count; ++i) {
            const size_t e = at + 6 + size_t(i) * TrackEntryLen;
            // Within an entry the record number stands at 0, the key's length byte at 8 and its
            // characters from 9, so a caller can hand the returned offset straight to PutI32 to
            // redirect the key.
            if (ix.substr(e + 9, uint8_t(ix[e + 8])) == key) return e;
        }
    }
    // The failure is recorded but the caller goes on with offset 0, which lies in page 0 and so is
    // no entry.
    ADD_FAILURE() << "no entry " << key;
    return 0;
}
// The leaf pages of the index, in page order.
std::vector<size_t> Leaves(const std::string& ix) {
    std::vector<size_t> out;
    for (size_t p = 1; (p + 1) * TrackPageLen <= ix.size(); ++p)
        if (I32(ix, p * TrackPageLen + 2) == 0) out.push_back(p * TrackPageLen);
    return out;
}

// Appends a course record in use under bana (3 characters) that no key
// names, as a change cut short by an earlier version left one.
void AppendUnkeyed(const std::string& track, const std::string& bana) {
    std::string dat = Read(track + ".DAT");
    std::string rec(TrackRecLen, '\0');
    // For NY1 byte 4 becomes 3 and bytes 5 to 7 the letters; the rest stays zero, so the record
    // keeps its 280 bytes.
    rec[TrackKeyOffset] = char(bana.size());
    rec.replace(TrackKeyOffset + 1, bana.size(), bana);
    // The count at offset 8 must grow with the file, or the new record would be mere bytes past
    // the last counted one, which is another case. The index is left alone, so no key leads to the
    // record.
    PutI32(dat, 8, I32(dat, 8) + 1);
    Write(track + ".DAT", dat + rec);
}

struct DamageCase {
    const char* name;
    // Damages the data set in dir (closed), given the base name of TRACK99.
    std::function<void(const std::string& track, const std::string& older)> damage;
    // Expected exit statuses. The loop runs the first verify before list, so the columns are not
    // in the order of the runs.
    int list, verifyBefore, repair, verifyAfter;
    const char* listSays;  // in list's output
    int problemsAfter;     // the independent reader's problems after repair
};

// Builds one data set and keeps an index from halfway through its history, so that each case can
// damage its own copy and the older index can be put beside newer data.
class RepairDamageTest : public CourseDataTest {
protected:
    void SetUp() override {
        CourseDataTest::SetUp();
        MakeAll();
        ASSERT_TRUE(OpenDataSet());
        // The names are stored in the code page, where GRÖN is four bytes and not the five of
        // UTF-8; a search of the index must convert them the same way.
        for (const char* b : {"BLÅ", "RÖD", "VIT", "GRÖN"}) AddCourse(Cp(b), {});
        // Gives K001 to K066. With the four above that makes 70 courses, more than the 62 entries
        // a page holds, so the index has the two leaves some cases need.
        for (int i = 1; i <= 66; ++i) AddCourse("K" + std::to_string(1000 + i).substr(1), {});
        AddControl("31");
        CloseDataSet();
        // Read only after closing, so that the copy is the index as a finished run leaves it.
        older = Read(Path(RegisterFile::Track, "IX"));
        // The current index differs from the older copy: courses deleted and
        // their records reused by others.
        ASSERT_TRUE(OpenDataSet());
        // Deletes the ten courses K010 to K019, whose keys the older index still holds.
        for (int i = 10; i < 20; ++i) {
            int32_t n = 0;
            ASSERT_TRUE(DelRecSelect(Register::Track, FindRtn, "K0" + std::to_string(i), n, true));
        }
        // Adds N01 to N12, two more than were deleted, so the freed records do not suffice and the
        // data file grows as well. The older index knows none of these keys.
        for (int i = 1; i <= 12; ++i) AddCourse("N" + std::to_string(100 + i).substr(1), {});
        CloseDataSet();
    }

    // A copy of the data set for one case.
    std::string CopyOfSet(const std::string& name) {
        const std::string to = dir + "-" + name;
        // A run that was stopped may have left a folder of this name.
        fs::remove_all(to);
        fs::copy(dir, to);
        copies.push_back(to);
        return to;
    }
    void TearDown() override {
        for (const std::string& c : copies) fs::remove_all(c);
        CourseDataTest::TearDown();
    }

    std::string older;
    std::vector<std::string> copies;
};

// Each case damages a fresh copy, takes the oracle's reading, and then runs verify, list, the
// other readers, repair and verify again before the oracle reads once more. The order matters,
// since a later command may already have changed the files.
TEST_F(RepairDamageTest, EachDamageIsReportedAndRepairKeepsEveryRecord) {
    auto rewriteIx = [](const std::string& track, auto change) {
        std::string ix = Read(track + ".IX");
        change(ix);
        Write(track + ".IX", ix);
    };
    const DamageCase cases[] = {
        {"key-past-end",
         [&](const std::string& t, const std::string&) {
             // Record 1000 is far beyond the 72 or so records of the set, so the key points
             // outside the data file.
             rewriteIx(t, [](std::string& ix) { PutI32(ix, EntryOf(ix, Cp("GRÖN")), 1000); });
         },
         1, 1, 0, 0, "TRACK99: nyckeln \"GRÖN\" pekar på post 1000", 0},
        {"key-to-record-0",
         [&](const std::string& t, const std::string&) {
             rewriteIx(t, [](std::string& ix) { PutI32(ix, EntryOf(ix, "VIT"), 0); });
         },
         1, 1, 0, 0, "TRACK99: nyckeln \"VIT\" pekar på post 0", 0},
        {"negative-page-count",
         [&](const std::string& t, const std::string&) {
             rewriteIx(t, [](std::string& ix) {
                 const int16_t minus = -3;
                 // With at, an index of fewer than two leaves throws instead of writing to a wrong
                 // place.
                 std::memcpy(ix.data() + Leaves(ix).at(1), &minus, 2);
             });
         },
         1, 1, 0, 0, "TRACK99: ", 0},
        {"wrong-page-order",
         [&](const std::string& t, const std::string&) {
             rewriteIx(t, [](std::string& ix) {
                 const std::vector<size_t> leaves = Leaves(ix);
                 // The first leaf is saved before it is overwritten. Each page keeps its own keys
                 // in order, so only the order from one page to the next is broken.
                 std::string a = ix.substr(leaves.at(0), TrackPageLen);
                 ix.replace(leaves[0], TrackPageLen, ix.substr(leaves.at(1), TrackPageLen));
                 ix.replace(leaves[1], TrackPageLen, a);
             });
         },
         1, 1, 0, 0, "nycklarna är ur ordning", 0},
        {"older-index",
         [&](const std::string& t, const std::string& old) { Write(t + ".IX", old); }, 1, 1, 0, 0,
         "TRACK99: nyckeln", 0},
        {"slots-past-reccount",
         [&](const std::string& t, const std::string&) {
             // The count in the header is not raised, so these 560 bytes lie past the last counted
             // record.
             std::ofstream(t + ".DAT", std::ios::binary | std::ios::app)
                 << std::string(2 * TrackRecLen, 'x');
         },
         0, 3, 0, 0, "GRÖN", 0},
        {"record-lost-its-key",
         [&](const std::string& t, const std::string&) { AppendUnkeyed(t, "NY1"); }, 0, 1, 0, 0,
         "GRÖN", 0},
        {"two-records-one-key",
         [&](const std::string& t, const std::string&) { AppendUnkeyed(t, "VIT"); }, 0, 1, 1, 1,
         "GRÖN", 1},
        {"index-lost", [&](const std::string& t, const std::string&) { fs::remove(t + ".IX"); }, 2,
         2, 0, 0, "finns inte", 0},
        {"fifo-index",
         [&](const std::string& t, const std::string&) {
             // mkfifo fails when the name exists, so the real file has to go first.
             fs::remove(t + ".IX");
             // A plain open of a FIFO for reading waits for a writer, so a command that did not
             // look at the file's type first could hang here. The assertion leaves only this
             // lambda, not the test.
             ASSERT_EQ(mkfifo((t + ".IX").c_str(), 0600), 0);
         },
         2, 2, 1, 2, "ingen vanlig fil", -1},
        {"fifo-data",
         [&](const std::string& t, const std::string&) {
             fs::remove(t + ".DAT");
             ASSERT_EQ(mkfifo((t + ".DAT").c_str(), 0600), 0);
         },
         2, 2, 1, 2, "ingen vanlig fil", -1},
    };
    std::printf("%-22s %-6s %-8s %-8s %-8s %s\n", "case", "list", "verify", "repair", "verify",
                "reader before -> after");
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string set = CopyOfSet(c.name);
        const std::string track = set + "/TRACK99";
        c.damage(track, older);
        RegisterFileOracle oracle(track, TrackKeyOffset);
        // Taken after the damage, so a record that the case itself added without a key counts
        // among those repair must keep.
        const OracleReading before = oracle.Read();
        const std::string quoted = " --data '" + set + "'";

        // verify first: list opens the registers, and an open mends what it can.
        const BanvimaOutcome v1 = RunBanvima("verify '" + track + "'");
        EXPECT_EQ(v1.status, c.verifyBefore) << v1.out;
        const BanvimaOutcome list = RunBanvima("list courses" + quoted);
        EXPECT_EQ(list.status, c.list) << list.out;
        // Where list succeeds the text is just a course it must show; otherwise it is part of the
        // message. Both are compared in UTF-8.
        EXPECT_NE(list.out.find(Cp1252ToUtf8(Cp(c.listSays))), std::string::npos) << list.out;
        EXPECT_EQ(list.out.find("Inget fel"), std::string::npos) << list.out;
        // Every other reader of the whole register stops where list does, and
        // writes nothing rather than a short file.
        for (const std::string& reader :
             {std::string("export courses") + quoted + " --out '" + set + "/ut.txt'",
              std::string("export iof") + quoted + " --out '" + set + "/ut.xml'",
              std::string("print courses --all") + quoted + " --pdf '" + set + "/ut.pdf'"}) {
            const BanvimaOutcome r = RunBanvima(reader);
            // Only success or failure is compared here, not the exact status.
            EXPECT_EQ(r.status == 0, c.list == 0) << reader << ": " << r.out;
            if (c.list == 0) continue;
            EXPECT_NE(r.out.find(Cp1252ToUtf8(Cp(c.listSays))), std::string::npos) << r.out;
            // All three names are looked for after each reader, so a file from an earlier reader
            // is caught too.
            for (const char* out : {"/ut.txt", "/ut.xml", "/ut.pdf"})
                EXPECT_FALSE(fs::exists(set + out)) << reader;
        }
        const BanvimaOutcome repair = RunBanvima("repair" + quoted);
        EXPECT_EQ(repair.status, c.repair) << repair.out;
        const BanvimaOutcome v2 = RunBanvima("verify '" + track + "'");
        EXPECT_EQ(v2.status, c.verifyAfter) << v2.out;

        const OracleReading after = RegisterFileOracle(track, TrackKeyOffset).Read();
        // A negative number marks the cases repair refuses, where there are no records to compare.
        if (c.problemsAfter >= 0) {
            EXPECT_EQ(int(after.Problems.size()), c.problemsAfter)
                << (after.Problems.empty() ? "" : after.Problems[0]);
            // Records are matched by number and then byte for byte, so a record moved to another
            // number counts as lost.
            for (const auto& [n, bytes] : before.Live) {
                auto it = after.Live.find(n);
                // Ends the whole test, since the next line would otherwise read through the end
                // iterator. TearDown still removes the copies.
                ASSERT_NE(it, after.Live.end()) << "record " << n << " lost";
                EXPECT_EQ(it->second, bytes) << "record " << n << " changed";
            }
            // With every earlier record found, equal sizes mean that repair added none either.
            EXPECT_EQ(after.Live.size(), before.Live.size());
        } else {
            EXPECT_EQ(fs::status(track + ".IX").type() == fs::file_type::fifo ||
                          fs::status(track + ".DAT").type() == fs::file_type::fifo,
                      true)
                << "the refused files stay as they were";
        }
        // Two records with one key also give status 1, but there repair did its work and left one
        // problem to the user, so this message is asked for only when the files were refused.
        if (c.repair != 0 && c.problemsAfter < 0) {
            EXPECT_NE(repair.out.find("nothing was changed"), std::string::npos) << repair.out;
        }
        std::printf("%-22s %-6d %-8d %-8d %-8d %zu -> %zu\n", c.name, list.status, v1.status,
                    repair.status, v2.status, before.Problems.size(), after.Problems.size());
    }
}

}  // namespace
