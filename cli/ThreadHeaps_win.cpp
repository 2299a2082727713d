// Every thread of the Windows tool allocates from a heap of its own. The threads of a batch that
// share the process heap wait on its one lock: under wine, 8 threads making and freeing strings
// took 55 times as long as one thread doing all of it alone. A block carries the heap it came
// from, so a thread may free what another made (a match's part taken in order); a heap lives as
// long as the process, as its blocks may outlive its thread.
#include <windows.h>

#include <cstddef>
#include <new>

namespace {

// Keeps the block's own alignment: HeapAlloc gives 16 bytes on x64.
constexpr std::size_t HeapHeader = 16;

HANDLE ThreadHeap()
{
    thread_local const HANDLE heap = HeapCreate(0, 0, 0);
    return heap;
}

}  // namespace

void* operator new(std::size_t size)
{
    const HANDLE heap = ThreadHeap();
    void* block = heap != nullptr && size <= SIZE_MAX - HeapHeader ? HeapAlloc(heap, 0, size + HeapHeader) : nullptr;
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<HANDLE*>(block) = heap;
    return static_cast<char*>(block) + HeapHeader;
}

void operator delete(void* pointer) noexcept
{
    if (pointer == nullptr) return;
    void* block = static_cast<char*>(pointer) - HeapHeader;
    HeapFree(*static_cast<HANDLE*>(block), 0, block);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}
