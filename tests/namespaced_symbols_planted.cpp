// Definitions planted outside bv:: for the check of the core's symbols, which
// must name each: a function, a variable, an operator, a class's vtable, a C
// function, and the copies of an inline function with its static and of a
// function template.
#include <utility>

struct PlantedRecord {
    int n;
};

class PlantedPort {
public:
    virtual ~PlantedPort();
};
PlantedPort::~PlantedPort() = default;

int plantedVariable = 2;

bool operator==(PlantedRecord a, PlantedRecord b) {
    return a.n == b.n;
}

inline int PlantedInline(int n) {
    static int plantedCalls = 0;
    return n + ++plantedCalls;
}

template <class T>
T PlantedTwice(T n) {
    return n + n;
}

// Taking the addresses makes the compiler keep the copies of both.
auto PlantedAddresses() {
    return std::make_pair(&PlantedInline, &PlantedTwice<int>);
}

extern "C" int planted_c_function() {
    return PlantedInline(plantedVariable);
}

namespace bv::planted {
// Inside bv:: is where definitions belong; the check lets this one be.
int Allowed() {
    return planted_c_function();
}
}  // namespace bv::planted
