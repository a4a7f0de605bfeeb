// Conversion factors between the angles of the interfaces (degrees) and of the geometry
// (radians).
#pragma once

#include <numbers>

inline constexpr double KovRadianToDegree = 180.0 / std::numbers::pi;
inline constexpr double KovDegreeToRadian = std::numbers::pi / 180.0;
