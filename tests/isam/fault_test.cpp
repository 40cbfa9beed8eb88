// Fault injection: every write, flush and truncate of AddRec, DeleteRec,
// AddKey and DeleteKey is made to fail in turn, and the machine loses power at
// every flush. A failed operation must report its error and leave the state
// before it, in memory and on disk; after a power loss the next open (with its
// replay) must find the state before or the state after the operation, and
// the state after whenever the operation had reported success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <tuple>

#include "engine_harness.h"

using namespace bv::isam;

namespace {

const std::string Base = "F";
constexpr int32_t RecLen = 32;
// Key 1 unique of length 13; key 2 with duplicates of length 6. A row holds a
// slot of each, so every page offset involves both.
const IsamKeyTable Keys = KeyTable({{13, 0}, {6, 1}});

enum class Kind { AddRec, DeleteRec, AddKey, DeleteKey, PutRec };

// The error a failed operation reports after its replay restored the state:
// PutRec reports the failed write itself.
int64_t RepairedError(Kind k) {
    return k == Kind::PutRec ? IsamErrGeneral : IsamErrAddRecUndone + int(k);
}

struct Operation {
    Kind kind;
    int keynr = 1;
    int32_t ref = 0;
    std::string key;
    std::string what;  // for messages
    // Run in the same process after an AddRec that reused a free record, so
    // that the engine's memory of that reuse is part of the state.
    bool afterReuse = false;

    void Run(IsamFileBlockPtr fb) const {
        switch (kind) {
            case Kind::AddRec: {
                std::vector<uint8_t> rec(RecLen, 0);
                std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "new record");
                int32_t got = 0;
                AddRec(fb, got, rec.data());
                break;
            }
            case Kind::DeleteRec:
                DeleteRec(fb, ref);
                break;
            case Kind::AddKey:
                AddKey(fb, keynr, ref, IsamKeyStr(key));
                break;
            case Kind::DeleteKey:
                DeleteKey(fb, keynr, ref, IsamKeyStr(key));
                break;
            case Kind::PutRec: {
                std::vector<uint8_t> rec(RecLen, 0);
                std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "rewritten");
                PutRec(fb, ref, rec.data());
                break;
            }
        }
    }
};

std::string Key1(int i) {
    char k[16];
    std::snprintf(k, sizeof k, "K%06d", i * 37 % 1000000);
    return k;
}
std::string Key2(int i) {
    return std::string(1, char('A' + i % 5));
}

// A starting state: its files, and the record numbers with and without keys.
struct Start {
    std::string name;
    FileSet files;
    std::vector<std::pair<int, int32_t>> keyed;  // (i, ref): entries Key1(i), Key2(i)
    std::vector<int32_t> unkeyed;                // records in use without entries
};

// Builds a start with n keyed records added in shuffled order; then `drop`
// of them lose their keys and records (free chain, merged pages) and `bare`
// lose only their keys.
Start Build(const std::string& name, int n, int drop, int bare, unsigned seed) {
    Start s;
    s.name = name;
    MemEngine eng;
    CreateFileBlock(allStrng(Base), RecLen, 2, Keys);
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(Base));
    EXPECT_TRUE(IsamSuccess()) << IsamError();
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    std::mt19937 rng(seed);
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<std::pair<int, int32_t>> all;
    if (n == 0) {
        // A fresh fileblock with one record and no entry yet.
        std::vector<uint8_t> rec(RecLen, 0);
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        s.unkeyed.push_back(ref);
    }
    for (int i : order) {
        std::vector<uint8_t> rec(RecLen, 0);
        std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "rec %d", i);
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        AddKey(fb, 1, ref, IsamKeyStr(Key1(i)));
        AddKey(fb, 2, ref, IsamKeyStr(Key2(i)));
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        all.push_back({i, ref});
    }
    std::shuffle(all.begin(), all.end(), rng);
    for (int d = 0; d < drop + bare; ++d) {
        auto [i, ref] = all.back();
        all.pop_back();
        DeleteKey(fb, 1, ref, IsamKeyStr(Key1(i)));
        DeleteKey(fb, 2, ref, IsamKeyStr(Key2(i)));
        if (d < drop)
            DeleteRec(fb, ref);
        else
            s.unkeyed.push_back(ref);
        EXPECT_TRUE(IsamSuccess()) << IsamError();
    }
    s.keyed = all;
    CloseFileBlock(fb);
    EXPECT_TRUE(IsamSuccess()) << IsamError();
    s.files = FileSet::Take(eng.Fs, Base);
    return s;
}

VerifyOptions Loose() {
    VerifyOptions o;
    o.KeysCoverRecords = false;  // the operations change records and keys apart
    return o;
}

// One process run over a start: the engine on the start's files.
class Run {
public:
    explicit Run(const Start& s, const Operation* op = nullptr) {
        s.files.Put(eng.Fs);
        Open();
        if (op && op->afterReuse) {
            std::vector<uint8_t> rec(RecLen, 0);
            int32_t ref = 0;
            AddRec(fb, ref, rec.data());
            EXPECT_TRUE(IsamSuccess() && ref == op->ref) << IsamError() << " " << ref;
        }
    }
    void Open() {
        fb = nullptr;
        OpenFileBlock(fb, allStrng(Base));
    }
    std::string Image() { return LogicalImage(eng.Fs, Base); }
    VerifyResult Verify() { return VerifyFileBlock(eng.Fs, Base, Loose()); }
    // What one operation does to the files: counts of its calls and the
    // image after it.
    struct Effect {
        int64_t writes, flushes, truncates;
        std::string after;
        bool ok;
        int64_t error;
    };
    Effect Apply(const Operation& op) {
        eng.Fs.ResetCounts();
        op.Run(fb);
        Effect e{eng.Fs.Count(MemFileSystem::Op::Write),
                 eng.Fs.Count(MemFileSystem::Op::Flush),
                 eng.Fs.Count(MemFileSystem::Op::Truncate),
                 Image(),
                 IsamSuccess(),
                 IsamError()};
        return e;
    }

    MemEngine eng;
    IsamFileBlockPtr fb = nullptr;
};

// The operations worth injecting faults into on a start: a few of each kind,
// chosen among many candidates so that every distinct shape of change (pages
// allocated or freed, free pages reused, root changed, number of writes) is
// represented.
std::vector<Operation> Candidates(const Start& s, std::mt19937& rng) {
    std::vector<Operation> ops;
    ops.push_back({Kind::AddRec, 0, 0, "", "AddRec"});
    DataFileHeader h;
    std::memcpy(&h, s.files.Files.at(FileBlockFileNames(Base).Dat).data(), sizeof h);
    if (h.FreeHead != -1)
        ops.push_back({Kind::DeleteRec, 0, h.FreeHead, "",
                       "DeleteRec " + std::to_string(h.FreeHead) + " after its reuse", true});
    for (int32_t r : s.unkeyed) {
        ops.push_back({Kind::DeleteRec, 0, r, "", "DeleteRec " + std::to_string(r)});
        ops.push_back({Kind::PutRec, 0, r, "", "PutRec " + std::to_string(r)});
        for (int k = 0; k < 40; ++k) {
            const int i = int(rng() % 200000) + 1000000;
            const int keynr = 1 + int(rng() % 2);
            const std::string key = keynr == 1 ? Key1(i) : Key2(i);
            ops.push_back(
                {Kind::AddKey, keynr, r, key, "AddKey " + std::to_string(keynr) + " " + key});
        }
    }
    std::vector<std::pair<int, int32_t>> keyed = s.keyed;
    std::shuffle(keyed.begin(), keyed.end(), rng);
    for (size_t n = 0; n < keyed.size() && n < 300; ++n) {
        auto [i, ref] = keyed[n];
        const int keynr = 1 + int(n % 2);
        const std::string key = keynr == 1 ? Key1(i) : Key2(i);
        ops.push_back(
            {Kind::DeleteKey, keynr, ref, key, "DeleteKey " + std::to_string(keynr) + " " + key});
    }
    return ops;
}

struct Shape {
    Kind kind;
    int keynr;
    int64_t writes;
    int pageDelta, freeDelta;
    bool rootChanged;
    bool afterReuse;
    bool operator<(const Shape& o) const {
        return std::tie(kind, keynr, writes, pageDelta, freeDelta, rootChanged, afterReuse) <
               std::tie(o.kind, o.keynr, o.writes, o.pageDelta, o.freeDelta, o.rootChanged,
                        o.afterReuse);
    }
};

KeyHeader KeyHeaderOf(MemFileSystem& fs, int keynr) {
    const std::vector<uint8_t> ix = fs.Contents(FileBlockFileNames(Base).Ix);
    KeyHeader h{};
    size_t at = 0;
    for (int k = 1; k <= keynr && at + sizeof h <= ix.size(); ++k) {
        std::memcpy(&h, ix.data() + at, sizeof h);
        at += size_t(h.PageLen);
    }
    return h;
}

std::vector<Operation> Chosen(const Start& s, unsigned seed) {
    std::mt19937 rng(seed);
    std::set<Shape> seen;
    std::vector<Operation> chosen;
    for (const Operation& op : Candidates(s, rng)) {
        Run run(s, &op);
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        const int k = op.keynr == 0 ? 1 : op.keynr;
        const KeyHeader before = KeyHeaderOf(run.eng.Fs, k);
        const Run::Effect e = run.Apply(op);
        if (!e.ok) continue;  // e.g. a random key that exists already
        const KeyHeader after = KeyHeaderOf(run.eng.Fs, k);
        Shape sh{op.kind,
                 op.keynr,
                 e.writes,
                 after.PageCount - before.PageCount,
                 after.FreeCount - before.FreeCount,
                 after.RootPage != before.RootPage,
                 op.afterReuse};
        if (seen.insert(sh).second) chosen.push_back(op);
    }
    return chosen;
}

const std::vector<Start>& Starts() {
    static const std::vector<Start> starts = [] {
        std::vector<Start> v;
        v.push_back(Build("fresh", 0, 0, 0, 10));
        // A tree emptied again: its one page waits in the free chain.
        v.push_back(Build("emptied trees", 1, 0, 1, 11));
        v.push_back(Build("one entry, one bare record", 2, 0, 1, 12));
        // 62 entries fill the root of key 1: the next entry splits it.
        v.push_back(Build("full roots", 64, 0, 2, 13));
        // The same over free pages: a tree of 62 entries is one page, so
        // shrinking from three leaves leaves pages in the free chain, and the
        // root's split takes two of them.
        v.push_back(Build("full roots over free pages", 134, 70, 2, 16));
        // Two leaves under a root: a deletion merges them and the root goes.
        v.push_back(Build("two leaves", 66, 0, 3, 14));
        // Three levels with free records and free pages.
        v.push_back(Build("three levels", 3300, 500, 3, 15));
        return v;
    }();
    return starts;
}

// What the fault runs saw, so that a run that never reaches the replay
// path cannot pass unnoticed.
struct Tally {
    int runs = 0, repaired = 0, plain = 0, tolerated = 0, afterStands = 0;
    std::set<Kind> repairedKinds;
};
Tally tally;

void CheckRecovered(Run& run, const std::string& want, const std::string& ctx) {
    const VerifyResult r = run.Verify();
    EXPECT_TRUE(r.Sound()) << ctx << "\n" << Problems(r);
    EXPECT_EQ(run.Image(), want) << ctx;
}

// Fails the nth call of op; the operation must report the repair (or the I/O
// error when nothing had been changed yet) and the files must be as before,
// both in the running process and after a reopen.
void FailAt(const Start& s, const Operation& op, const Run::Effect& done, MemFileSystem::Op what,
            int64_t n, int32_t landed, bool sticky, const std::string& before, bool reopen) {
    const std::string ctx = s.name + ": " + op.what + ", " +
                            (what == MemFileSystem::Op::Write   ? "write "
                             : what == MemFileSystem::Op::Flush ? "flush "
                                                                : "truncate ") +
                            std::to_string(n) + (landed ? " torn" : "") +
                            (sticky ? " sticky" : "") + (reopen ? ", reopened" : "");
    Run run(s, &op);
    ASSERT_TRUE(IsamSuccess()) << ctx << ": " << IsamError();
    run.eng.Fs.ResetCounts();
    run.eng.Fs.SetSticky(sticky);
    run.eng.Fs.FailNth(what, n, SysWriteFault, landed);
    op.Run(run.fb);
    const bool ok = IsamSuccess();
    const int64_t err = IsamError();
    const int32_t dos = IsamDosError();
    ASSERT_TRUE(run.eng.Fs.FaultFired()) << ctx;
    run.eng.Fs.ClearFaults();
    run.eng.Fs.SetSticky(false);
    ++tally.runs;
    if (ok) {
        ++tally.tolerated;
        // A failure the operation could tolerate (the emptying of a journal
        // whose operation is complete): then it must have taken effect.
        EXPECT_EQ(run.Image(), done.after) << ctx << ": reported success";
        return;
    }
    EXPECT_NE(dos, 0) << ctx;
    const bool repaired = err == RepairedError(op.kind);
    // Nothing changed yet when the first journal entry could not be made; a
    // sticky fault also fails the replay, which the next open repeats.
    const bool plain = err == IsamErrGeneral || (sticky && err == IsamErrReplayFailed);
    if (repaired) tally.repairedKinds.insert(op.kind);
    ++(repaired ? tally.repaired : tally.plain);
    EXPECT_TRUE(repaired || plain) << ctx << ": error " << err;
    if (!sticky && !reopen) {
        // Memory and files as before: the same operation now succeeds and
        // gives what it gives on the untouched start.
        CheckRecovered(run, before, ctx);
        const Run::Effect again = run.Apply(op);
        EXPECT_TRUE(again.ok) << ctx << ": retry " << again.error;
        EXPECT_EQ(again.after, done.after) << ctx << ": retry";
        return;
    }
    CloseFileBlock(run.fb);
    run.eng.Restart();
    run.Open();
    ASSERT_TRUE(IsamSuccess()) << ctx << ": reopen " << IsamError();
    if (sticky && !repaired && run.Image() == done.after) {
        // The machine stopped after the operation's last change was made
        // (the journal already cut) and before it was durable: the outcome
        // was unknown to the operation, and the complete state stands.
        ++tally.afterStands;
        const VerifyResult r = run.Verify();
        EXPECT_TRUE(r.Sound()) << ctx << "\n" << Problems(r);
        return;
    }
    CheckRecovered(run, before, ctx + ", error " + std::to_string(err));
    const Run::Effect again = run.Apply(op);
    EXPECT_TRUE(again.ok) << ctx << ": retry after reopen " << again.error;
    EXPECT_EQ(again.after, done.after) << ctx << ": retry after reopen";
}

// The machine stops at the nth call of what: it and everything after it
// never reach the disk, and of the writes and cuts since each file's last
// flush a random subset lands (seed 0: none of them). The next open must find
// the state before or after; after, if the operation had reported success.
void PowerLossAt(const Start& s, const Operation& op, const Run::Effect& done,
                 MemFileSystem::Op what, int64_t n, uint32_t seed, const std::string& before) {
    const std::string ctx = s.name + ": " + op.what + ", power lost at " +
                            (what == MemFileSystem::Op::Write   ? "write "
                             : what == MemFileSystem::Op::Flush ? "flush "
                                                                : "truncate ") +
                            std::to_string(n) + ", seed " + std::to_string(seed);
    Run run(s, &op);
    ASSERT_TRUE(IsamSuccess()) << ctx;
    run.eng.Fs.ResetCounts();
    run.eng.Fs.SetSticky(true);
    run.eng.Fs.FailNth(what, n, SysIoDevice);
    op.Run(run.fb);
    const bool ok = IsamSuccess();
    if (seed == 0)
        run.eng.Fs.PowerLoss();
    else
        run.eng.Fs.PowerLoss(seed);
    run.eng.Fs.SetSticky(false);
    run.eng.Restart();
    run.Open();
    ASSERT_TRUE(IsamSuccess()) << ctx << ": open after the power loss " << IsamError();
    const VerifyResult r = run.Verify();
    EXPECT_TRUE(r.Sound()) << ctx << "\n" << Problems(r);
    const std::string image = run.Image();
    if (ok)
        EXPECT_EQ(image, done.after) << ctx << ": a completed operation was lost";
    else
        EXPECT_TRUE(image == before || image == done.after) << ctx << ": neither before nor after";
}

// Seeds per crash point: 0 loses every unflushed write, the others keep a
// random subset of them.
constexpr uint32_t PowerLossSeeds = 4;

// The start's image and what op does to it, from a run without faults.
std::pair<std::string, Run::Effect> DryRun(const Start& s, const Operation& op) {
    Run dry(s, &op);
    const std::string before = dry.Image();
    return {before, dry.Apply(op)};
}

class FaultTest : public ::testing::TestWithParam<int> {};

TEST_P(FaultTest, EveryFailedCallLeavesTheStateBefore) {
    const Start& s = Starts()[size_t(GetParam())];
    tally = Tally{};
    const std::vector<Operation> ops = Chosen(s, 100 + unsigned(GetParam()));
    ASSERT_FALSE(ops.empty());
    std::set<Kind> kinds;
    for (const Operation& op : ops) {
        const auto [before, done] = DryRun(s, op);
        ASSERT_TRUE(done.ok) << op.what;
        kinds.insert(op.kind);
        for (bool reopen : {false, true}) {
            for (int64_t n = 1; n <= done.writes; ++n) {
                FailAt(s, op, done, MemFileSystem::Op::Write, n, 0, false, before, reopen);
                FailAt(s, op, done, MemFileSystem::Op::Write, n, 5, false, before, reopen);
            }
            for (int64_t n = 1; n <= done.flushes; ++n)
                FailAt(s, op, done, MemFileSystem::Op::Flush, n, 0, false, before, reopen);
            for (int64_t n = 1; n <= done.truncates; ++n)
                FailAt(s, op, done, MemFileSystem::Op::Truncate, n, 0, false, before, reopen);
        }
        // The machine stops at the fault: the replay fails as well, and the
        // next open must do it.
        for (int64_t n = 1; n <= done.writes; ++n)
            FailAt(s, op, done, MemFileSystem::Op::Write, n, 7, true, before, true);
        for (int64_t n = 1; n <= done.flushes; ++n)
            FailAt(s, op, done, MemFileSystem::Op::Flush, n, 0, true, before, true);
        for (int64_t n = 1; n <= done.truncates; ++n)
            FailAt(s, op, done, MemFileSystem::Op::Truncate, n, 0, true, before, true);
        if (HasFailure()) return;
    }
    EXPECT_TRUE(kinds.count(Kind::AddRec) && kinds.count(Kind::AddKey)) << s.name;
    // Every kind of operation that ran was undone by its replay at least once.
    EXPECT_EQ(tally.repairedKinds, kinds) << s.name;
}

TEST_P(FaultTest, PowerLossAtEveryPointFindsBeforeOrAfter) {
    const Start& s = Starts()[size_t(GetParam())];
    for (const Operation& op : Chosen(s, 100 + unsigned(GetParam()))) {
        const auto [before, done] = DryRun(s, op);
        ASSERT_TRUE(done.ok) << op.what;
        for (uint32_t seed = 0; seed < PowerLossSeeds; ++seed) {
            for (int64_t n = 1; n <= done.writes; ++n)
                PowerLossAt(s, op, done, MemFileSystem::Op::Write, n, seed, before);
            // One past the last flush: the operation completes, then power fails.
            for (int64_t n = 1; n <= done.flushes + 1; ++n)
                PowerLossAt(s, op, done, MemFileSystem::Op::Flush, n, seed, before);
            for (int64_t n = 1; n <= done.truncates; ++n)
                PowerLossAt(s, op, done, MemFileSystem::Op::Truncate, n, seed, before);
        }
        if (HasFailure()) return;
    }
}

std::string StartName(const ::testing::TestParamInfo<int>& info) {
    static const char* names[] = {"Fresh",      "EmptiedTrees",           "OneEntry",
                                  "FullRoots",  "FullRootsOverFreePages", "TwoLeaves",
                                  "ThreeLevels"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Starts, FaultTest, ::testing::Range(0, 7), StartName);

}  // namespace

namespace {

// Counts in damaged headers or journal entries that point far past the end of
// a file must not make the engine write there: the files may grow by a slot
// or a row, never by what a lying number asks for.
TEST(FaultDamage, LyingCountsNeverGrowAFileFarBeyondItsSize) {
    const Start& s = Starts()[0];  // fresh: no free record, no page yet
    const FileBlockNames n = FileBlockFileNames(Base);
    const std::vector<uint8_t> dat = s.files.Files.at(n.Dat), ix = s.files.Files.at(n.Ix);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>& dat, std::vector<uint8_t>& ix,
                           std::vector<uint8_t>& dia)>
            damage;
    } cases[] = {
        {"RecCount far beyond the data file",
         [](auto& d, auto&, auto&) {
             reinterpret_cast<DataFileHeader*>(d.data())->RecCount = 3000000;
         }},
        {"PageCount far beyond the index file",
         [](auto&, auto& x, auto&) { reinterpret_cast<KeyHeader*>(x.data())->PageCount = 40000; }},
        {"journal page entry far beyond the index file",
         [](auto&, auto& x, auto& j) {
             // A page entry of key 1 with one entry, for page 40000.
             const KeyHeader& h = *reinterpret_cast<const KeyHeader*>(x.data());
             const int keyLen = (h.PageLen - 6) / EffectivePageSize(h) - 9;
             j = {0};
             // First the key header as the journal claims it was, with pages
             // up to that number.
             JournalHeaderEntry he{JournalHeaderTag, 1, {}, JournalNoLink};
             KeyHeader claimed = h;
             claimed.PageCount = 40000;
             std::memcpy(he.Image, &claimed, sizeof claimed);
             const uint8_t* e = reinterpret_cast<const uint8_t*>(&he);
             j.insert(j.end(), e, e + sizeof he);
             JournalPageHead head{1, 1, {0, 0}};
             const uint8_t* p = reinterpret_cast<const uint8_t*>(&head);
             j.insert(j.end(), p, p + sizeof head);
             j.insert(j.end(), size_t(EntryLen(keyLen)), 0);
             JournalPageTail tail{40000, 0};
             p = reinterpret_cast<const uint8_t*>(&tail);
             j.insert(j.end(), p, p + sizeof tail);
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> d = dat, x = ix, j = {0};
        c.damage(d, x, j);
        MemEngine eng;
        eng.Fs.SetContents(n.Dat, d);
        eng.Fs.SetContents(n.Ix, x);
        eng.Fs.SetContents(n.Dia, j);
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng(Base));
        if (IsamSuccess()) {
            std::vector<uint8_t> rec(RecLen, 0);
            int32_t ref = 0;
            AddRec(fb, ref, rec.data());
            AddKey(fb, 1, s.unkeyed[0], IsamKeyStr("K999999"));
            AddKey(fb, 2, s.unkeyed[0], IsamKeyStr("K"));
            CloseFileBlock(fb);
        }
        // A few rows or slots more than the files had, at most.
        const size_t slack = 4 * x.size() + 4096;
        EXPECT_LE(eng.Fs.Contents(n.Dat).size(), d.size() + slack) << c.what;
        EXPECT_LE(eng.Fs.Contents(n.Ix).size(), x.size() + slack) << c.what;
    }
}

}  // namespace
