#pragma once

#include <cstdint>

#include "engine/Services.h"

namespace engine {

/// A seedable random source whose sequence is the same on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    int range(int minInclusive, int maxExclusive) override;

private:
    std::uint64_t next();
    std::uint64_t state_;
};

}  // namespace engine
