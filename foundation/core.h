#pragma once
// The one object that owns the program's state: the engine with its
// fileblocks and caches, the course data and its working records, the print
// job, the settings and the environment file, the ports. Each layer keeps its
// own state in parts of the core, made on first use; the accessors of the
// state (Engine(), CourseData(), PrJob(), ...) reach the part of the current
// core. main, the companion and each test install a core for a scope; what
// runs outside any scope gets one core for the process, made on first use.
#include <array>
#include <cstddef>
#include <memory>

#include "foundation/layer.h"

namespace bv::foundation {

// The parts, in the order a core lets them go: the jobs first (dropping one
// may still reach the settings and the status), then the engine and the data
// it holds handles for, the program, the foundation's state, the ports last.
enum class CoreSlot : int {
    LogList,
    PrintJob,
    PictureFaults,
    LabelPrint,
    PrintSettings,
    Sheet,
    BlankFrame,
    IsamEngine,
    CourseData,
    EtikettRegister,
    GiroRegister,
    Program,
    EnvFile,
    LastShownMsg,
    InstanceLock,
    Download,
    Counters,
    Cursor,
    Stopwatch,
    TimeStamp,
    Memory,
    MsgOwners,
    MyMsg,
    TextLanguages,
    MessageCatalogue,
    IsamFiles,
    AskNumberPort,
    BeepPort,
    EventPumpPort,
    MessageBoxPort,
    PickWindowPort,
    PictureReaderPort,
    PrinterDialogPort,
    PrinterPort,
    TrapportPort,
    OpenerPort,
    Count
};

class Core {
public:
    Core() = default;
    // Lets the parts go in slot order, with this core current meanwhile, so
    // that a part that reaches another on its way out finds this core's.
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // The part in slot, a value-initialised T made on first use. Each slot
    // holds one type; the accessor of a part is the only one that names it.
    template <class T>
    T& Part(CoreSlot slot) {
        std::unique_ptr<PartBase>& p = parts_[size_t(slot)];
        if (!p) p = std::make_unique<Held<T>>();
        return static_cast<Held<T>&>(*p).Value;
    }

    // Lets every part go, as at the end; the next use makes it fresh.
    void Clear();

    // The core installed for the current scope. Inline, as the engine
    // reaches its state through it several times in every call.
    static Core& Current() { return current_ ? *current_ : MadeForProcess(); }

private:
    friend class CoreScope;
    // The one writable global of the core libraries: which core is current.
    // Null until a scope installs one or the first use outside any scope
    // makes the process's own, which lives to the end.
    static Core* current_;
    static Core& MadeForProcess();

    struct PartBase {
        virtual ~PartBase() = default;
    };
    template <class T>
    struct Held final : PartBase {
        T Value{};
    };
    std::array<std::unique_ptr<PartBase>, size_t(CoreSlot::Count)> parts_;
};

// The core installed for the current scope.
inline Core& CurrentCore() {
    return Core::Current();
}

// Installs a core for a scope and puts the one before back at its end.
class CoreScope {
public:
    explicit CoreScope(Core& core);
    ~CoreScope();
    CoreScope(const CoreScope&) = delete;
    CoreScope& operator=(const CoreScope&) = delete;

private:
    Core* previous_;
};

// A core of its own, installed for the scope of this object: what main, the
// companion and a test fixture hold.
class ScopedCore {
public:
    ScopedCore() : scope_(core_) {}
    Core& Get() { return core_; }

private:
    Core core_;
    CoreScope scope_;
};

}  // namespace bv::foundation
