#pragma once
// Storage for record sets in blocks of one size, kept by the thread when a set lets them go and
// handed to the next set. A walk over thousands of records would otherwise give its memory
// back to the system at every close and take it again, page by page, at the next open.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace jet::detail {

inline constexpr size_t pooledBlockBytes = 64 * 1024;

struct PooledBlock {
    std::unique_ptr<std::byte[]> bytes;
    PooledBlock();
    ~PooledBlock();
    PooledBlock(const PooledBlock& other);
    PooledBlock& operator=(const PooledBlock& other);
    PooledBlock(PooledBlock&&) noexcept = default;
    PooledBlock& operator=(PooledBlock&&) noexcept = default;
    std::byte* data() const { return bytes.get(); }
};

// A growing array of trivially copyable values in pooled blocks; values never move once written.
template <typename T>
class PooledArray {
    static_assert(std::is_trivially_copyable_v<T> && pooledBlockBytes % sizeof(T) == 0);
    static constexpr size_t perBlock = pooledBlockBytes / sizeof(T);

public:
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t index) { return slot(index); }
    const T& operator[](size_t index) const { return slot(index); }

    void push_back(const T& value)
    {
        if (count == blocks.size() * perBlock)
            blocks.emplace_back();
        slot(count++) = value;
    }
    void clear()
    {
        blocks.clear();
        count = 0;
    }
    // Removes `removed` values from `first` on, those after them moving down.
    void erase(size_t first, size_t removed)
    {
        for (size_t i = first; i + removed < count; ++i)
            slot(i) = slot(i + removed);
        count -= removed;
        blocks.resize((count + perBlock - 1) / perBlock);
    }

private:
    T& slot(size_t index) const
    {
        return reinterpret_cast<T*>(blocks[index / perBlock].data())[index % perBlock];
    }

    std::vector<PooledBlock> blocks;
    size_t count = 0;
};

} // namespace jet::detail
