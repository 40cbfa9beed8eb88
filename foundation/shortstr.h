#pragma once
// Short strings: one length byte followed by at most N characters of
// Windows-1252 text. The type is stored byte for byte inside packed records,
// so it has no other members and no padding: sizeof(ShortStr<N>) == N + 1.
// Assigning a longer text keeps the first N characters; appending adds only
// what the capacity leaves room for. Bytes behind the length are not
// significant, but new or cleared strings hold zeros there.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/layer.h"

namespace bv::foundation {

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

#pragma pack(push, 1)
template <int N>
struct ShortStr {
    static_assert(N >= 1 && N <= 255);
    uint8_t Len;
    char Data[N];

    ShortStr() { Clear(); }
    ShortStr(std::string_view s) {
        Clear();
        Assign(s);
    }
    ShortStr(const char* s) {
        Clear();
        Assign(s);
    }
    template <int M>
    ShortStr(const ShortStr<M>& s) {
        Clear();
        Assign(s.View());
    }

    static constexpr int Capacity = N;

    void Clear() {
        Len = 0;
        std::memset(Data, 0, N);
    }
    void Assign(std::string_view s) {
        Len = static_cast<uint8_t>(s.size() < size_t(N) ? s.size() : size_t(N));
        std::memmove(Data, s.data(), Len);
    }
    void Append(std::string_view s) {
        size_t room = size_t(N) - Len;
        size_t n = s.size() < room ? s.size() : room;
        std::memmove(Data + Len, s.data(), n);
        Len = static_cast<uint8_t>(Len + n);
    }
    ShortStr& operator=(std::string_view s) {
        Assign(s);
        return *this;
    }
    ShortStr& operator=(const char* s) {
        Assign(s);
        return *this;
    }
    template <int M>
    ShortStr& operator=(const ShortStr<M>& s) {
        Assign(s.View());
        return *this;
    }
    ShortStr& operator+=(std::string_view s) {
        Append(s);
        return *this;
    }

    // A stored length byte above the capacity (a damaged record) reads as N.
    int Length() const { return Len <= N ? Len : N; }
    bool Empty() const { return Length() == 0; }
    std::string_view View() const { return std::string_view(Data, size_t(Length())); }
    operator std::string_view() const { return View(); }
    std::string Str() const { return std::string(View()); }
    char operator[](int i) const { return Data[i]; }

    friend bool operator==(const ShortStr& a, std::string_view b) { return a.View() == b; }
    template <int M>
    friend bool operator==(const ShortStr& a, const ShortStr<M>& b) {
        return a.View() == b.View();
    }
};
#pragma pack(pop)

using allStrng = ShortStr<255>;
using MyMsgStrng = ShortStr<160>;
using IsamKeyStr = ShortStr<30>;
static_assert(sizeof(allStrng) == 256 && sizeof(MyMsgStrng) == 161 && sizeof(IsamKeyStr) == 31);

}  // namespace bv::foundation
