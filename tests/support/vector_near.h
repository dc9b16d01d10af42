#pragma once
// Closeness checks for vectors and rotations that name the values when they fail.

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/math.h"

namespace tweentest {

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not within " << tolerance << " of "
                                         << glm::to_string(expected);
}

// The same rotation (q and -q are one rotation).
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected,
                                               float tolerance = 1e-4f) {
    if (1 - std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not the rotation "
                                         << glm::to_string(expected);
}

}  // namespace tweentest
