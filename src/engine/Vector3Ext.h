/*
 * Builds changed copies of 3D vectors, one component at a time. Arguments are taken by value, so a
 * caller must store the result for the change to count.
 */
#pragma once

#include "platform/math/Vec.h"

namespace Zorvel {

class Vector3Ext {
public:
    // Drops z without any perspective division or projection.
    static Platform::Vec2 ToVector2(Platform::Vec3 v) { return {v.x, v.y}; }
    static Platform::Vec3 SetX(Platform::Vec3 v, float x) { return {x, v.y, v.z}; }
    static Platform::Vec3 AddX(Platform::Vec3 v, float dx) { return {v.x + dx, v.y, v.z}; }
    static Platform::Vec3 SetY(Platform::Vec3 v, float y) { return {v.x, y, v.z}; }
    static Platform::Vec3 AddY(Platform::Vec3 v, float dy) { return {v.x, v.y + dy, v.z}; }
    static Platform::Vec3 SetZ(Platform::Vec3 v, float z) { return {v.x, v.y, z}; }
    static Platform::Vec3 AddZ(Platform::Vec3 v, float dz) { return {v.x, v.y, v.z + dz}; }
};

}  // namespace Zorvel
