#pragma once

#include <cstdint>
#include <utility>

namespace felumora {

/// The game's source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    int range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
    }

    /// A number from `min` to `max`, both included.
    float range(float min, float max) { return min + (max - min) * (static_cast<float>(next() >> 40) / 16777215.0f); }

    /// One entry of a list that is not empty.
    template <class Items>
    auto& pick(Items& items) {
        return items[range(0, static_cast<int>(items.size()))];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count)
            std::swap(items[range(0, count)], items[count - 1]);
    }

private:
    std::uint64_t state_;
};

}  // namespace felumora
