#include "platform/jet/pooled_blocks.h"

#include <cstring>

namespace jet::detail {

namespace {

// Enough for the records of a large catalogue read twice over; beyond it blocks go back to
// the system.
constexpr size_t keptBlocks = 128;

using Kept = std::vector<std::unique_ptr<std::byte[]>>;

// Plain pointers, so that a block let go while the thread ends (a record set kept in a static)
// still finds whether the pool is there.
thread_local Kept* kept = nullptr;
thread_local bool threadEnding = false;

struct ReleaseAtThreadEnd {
    ~ReleaseAtThreadEnd()
    {
        delete kept;
        kept = nullptr;
        threadEnding = true;
    }
};

Kept* pool()
{
    if (!kept && !threadEnding) {
        thread_local ReleaseAtThreadEnd release;
        kept = new Kept;
    }
    return kept;
}

} // namespace

PooledBlock::PooledBlock()
{
    Kept* blocks = pool();
    if (!blocks || blocks->empty()) {
        bytes = std::make_unique_for_overwrite<std::byte[]>(pooledBlockBytes);
    } else {
        bytes = std::move(blocks->back());
        blocks->pop_back();
    }
}

PooledBlock::PooledBlock(const PooledBlock& other) : PooledBlock()
{
    std::memcpy(bytes.get(), other.bytes.get(), pooledBlockBytes);
}

PooledBlock& PooledBlock::operator=(const PooledBlock& other)
{
    if (this != &other) {
        if (!bytes)
            *this = PooledBlock();
        std::memcpy(bytes.get(), other.bytes.get(), pooledBlockBytes);
    }
    return *this;
}

PooledBlock::~PooledBlock()
{
    if (!bytes)
        return;
    Kept* blocks = pool();
    if (blocks && blocks->size() < keptBlocks)
        blocks->push_back(std::move(bytes));
}

} // namespace jet::detail
