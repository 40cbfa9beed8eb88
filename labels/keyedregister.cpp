#include "labels/keyedregister.h"

namespace {

IsamKeyTable OneKeyTable(uint8_t keyLen) {
    IsamKeyTable t{};
    t.Key[0].KeyLen = keyLen;
    t.Key[0].DupsAllowed = 0;
    return t;
}

}  // namespace

bool OpenKeyedRegister(IsamFileBlockPtr& file, std::string_view name, int32_t recLen,
                       uint8_t keyLen) {
    const allStrng fileName(name);
    file = nullptr;
    OpenFileBlock(file, fileName);
    if (!IsamSuccess()) {
        file = nullptr;
        CreateFileBlock(fileName, recLen, 1, OneKeyTable(keyLen));
        if (IsamSuccess()) OpenFileBlock(file, fileName);
    }
    const bool open = IsamSuccess();
    if (!open) file = nullptr;
    return open;
}

void CloseKeyedRegister(IsamFileBlockPtr& file, bool& open) {
    if (open && file) CloseFileBlock(file);
    file = nullptr;
    open = false;
}

bool KeyedAs(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t n) {
    int32_t found = 0;
    FindKey(fb, 1, found, key);
    return IsamSuccess() && found == n;
}

int32_t RecOfKey(IsamFileBlockPtr fb, const IsamKeyStr& key) {
    int32_t found = 0;
    FindKey(fb, 1, found, key);
    return IsamSuccess() ? found : 0;
}
