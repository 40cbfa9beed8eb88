/*
 * Keeps index pages in memory under a key of fileblock, key number and page. A hash map finds the
 * buffer, and a ring linked by indices into the buffer vector orders them by last use. Get and
 * Fresh move the buffer they return to the front; when a page is not held, they take the one at
 * the back, which is written out first if dirty. A caller that changes a page calls MarkDirty, and
 * WriteDirty or an eviction later puts it in the index file.
 */
#include "isam/pagecache.h"

#include <cstring>
#include <functional>
#include <new>

#include "isam/isamstate.h"
#include "isam/journal.h"

namespace bv::isam {

size_t PageCache::IdHash::operator()(const Id& id) const {
    size_t h = std::hash<const void*>()(id.Fb);
    h = h * 1000003u ^ size_t(id.KeyNr);
    return h * 1000003u ^ size_t(uint32_t(id.Page));
}

int PageCache::Allocate(int n) {
    Free();
    for (int i = 0; i < n; ++i) {
        uint8_t* data = new (std::nothrow) uint8_t[MaxPageLen]();
        if (!data) break;
        Buffer b;
        b.Data = data;
        bufs_.push_back(b);
    }
    // The ring starts in allocation order.
    for (int i = 0; i < int(bufs_.size()); ++i) {
        bufs_[size_t(i)].Prev = i - 1;
        bufs_[size_t(i)].Next = i + 1 < int(bufs_.size()) ? i + 1 : -1;
    }
    head_ = bufs_.empty() ? -1 : 0;
    tail_ = int(bufs_.size()) - 1;
    hits_ = misses_ = 0;
    return int(bufs_.size());
}

// Dirty pages are discarded here, not written, so they must have been written before.
void PageCache::Free() {
    for (Buffer& b : bufs_) delete[] b.Data;
    bufs_.clear();
    map_.clear();
    head_ = tail_ = -1;
}

void PageCache::Unlink(int i) {
    Buffer& b = bufs_[size_t(i)];
    if (b.Prev >= 0) bufs_[size_t(b.Prev)].Next = b.Next;
    if (b.Next >= 0) bufs_[size_t(b.Next)].Prev = b.Prev;
    if (head_ == i) head_ = b.Next;
    if (tail_ == i) tail_ = b.Prev;
    b.Prev = b.Next = -1;
}

void PageCache::PushFront(int i) {
    Buffer& b = bufs_[size_t(i)];
    b.Prev = -1;
    b.Next = head_;
    if (head_ >= 0) bufs_[size_t(head_)].Prev = i;
    head_ = i;
    if (tail_ < 0) tail_ = i;
}

void PageCache::PushBack(int i) {
    Buffer& b = bufs_[size_t(i)];
    b.Next = -1;
    b.Prev = tail_;
    if (tail_ >= 0) bufs_[size_t(tail_)].Next = i;
    tail_ = i;
    if (head_ < 0) head_ = i;
}

// The buffer stays at the back, out of the map, until the caller fills it and moves it to the
// front. If the caller's read then fails, the next call takes the same buffer again.
int PageCache::Take() {
    if (tail_ < 0) return -1;
    int i = tail_;
    Buffer& b = bufs_[size_t(i)];
    if (b.Used && b.Dirty) {
        // The journal goes first because this write overwrites the page its before-image protects.
        // The page may belong to another fileblock than the caller's. On failure it stays mapped
        // and dirty, so its changes are kept.
        if (!JournalSync(b.Ident.Fb) || !WriteBuffer(b)) return -1;
    }
    if (b.Used) map_.erase(b.Ident);
    b.Used = false;
    b.Dirty = false;
    return i;
}

bool PageCache::WriteBuffer(Buffer& b) {
    IsamFileBlock* fb = b.Ident.Fb;
    KeyState& k = fb->Key(b.Ident.KeyNr);
    int16_t count;
    std::memcpy(&count, b.Data, 2);
    // The count comes from the page itself, so it is clamped to keep the write within the slot:
    // with PageSize 10, a count of 12 writes 10 entries and -1 writes only the first 6 bytes.
    int32_t used = count < 0 ? 0 : (count > k.PageSize ? k.PageSize : count);
    if (!FileWrite(fb->Ix.get(), fb->PageOffset(b.Ident.KeyNr, b.Ident.Page), b.Data,
                   6 + used * k.EntryLen()))
        return false;
    b.Dirty = false;
    return true;
}

uint8_t* PageCache::Get(IsamFileBlock* fb, int keynr, int32_t page) {
    Id id{fb, keynr, page};
    // A walk through the keys reads the same leaf again and again.
    if (head_ >= 0 && bufs_[size_t(head_)].Used && bufs_[size_t(head_)].Ident == id) {
        ++hits_;
        return bufs_[size_t(head_)].Data;
    }
    auto it = map_.find(id);
    if (it != map_.end()) {
        ++hits_;
        Unlink(it->second);
        PushFront(it->second);
        return bufs_[size_t(it->second)].Data;
    }
    ++misses_;
    int i = Take();
    if (i < 0) return nullptr;
    Buffer& b = bufs_[size_t(i)];
    if (!FileRead(fb->Ix.get(), fb->PageOffset(keynr, page), b.Data, fb->Key(keynr).PageLen()))
        return nullptr;
    b.Ident = id;
    b.Used = true;
    map_[id] = i;
    Unlink(i);
    PushFront(i);
    return b.Data;
}

uint8_t* PageCache::Fresh(IsamFileBlock* fb, int keynr, int32_t page) {
    Id id{fb, keynr, page};
    auto it = map_.find(id);
    // A page number may be reused while its old page is still held; taking that buffer over keeps
    // one buffer per page.
    int i = it != map_.end() ? it->second : Take();
    if (i < 0) return nullptr;
    Buffer& b = bufs_[size_t(i)];
    std::memset(b.Data, 0, MaxPageLen);
    b.Ident = id;
    b.Used = true;
    b.Dirty = false;
    map_[id] = i;
    Unlink(i);
    PushFront(i);
    return b.Data;
}

// Does nothing if the page has already been evicted, so call it before the next Get or Fresh.
void PageCache::MarkDirty(IsamFileBlock* fb, int keynr, int32_t page) {
    auto it = map_.find(Id{fb, keynr, page});
    if (it != map_.end()) bufs_[size_t(it->second)].Dirty = true;
}

void PageCache::Forget(int i) {
    Buffer& b = bufs_[size_t(i)];
    map_.erase(b.Ident);
    b.Used = false;
    b.Dirty = false;
    // A forgotten buffer is the first to be taken again.
    Unlink(i);
    PushBack(i);
}

void PageCache::Drop(IsamFileBlock* fb, int keynr, int32_t page) {
    auto it = map_.find(Id{fb, keynr, page});
    if (it != map_.end()) Forget(it->second);
}

void PageCache::Detach(IsamFileBlock* fb) {
    // Goes by index, not along the ring, because Forget relinks the ring.
    for (int i = 0; i < int(bufs_.size()); ++i)
        if (bufs_[size_t(i)].Used && bufs_[size_t(i)].Ident.Fb == fb) Forget(i);
}

// Does not flush the journal; the caller must have done so. After a failure the pages not yet
// written stay dirty.
bool PageCache::WriteDirty(IsamFileBlock* fb) {
    for (Buffer& b : bufs_)
        if (b.Used && b.Dirty && b.Ident.Fb == fb && !WriteBuffer(b)) return false;
    return true;
}

}  // namespace bv::isam
