/*
 * Builds coarse triangle meshes of capsules and spheres, and finds nearest points on segments and
 * triangles. The capsule builder appends to the caller's vertex and index lists and sends each
 * triangle through addOutwardTriangle, which settles the winding, so the builder need not care
 * about corner order. The nearest-point functions stand apart and keep no state.
 */
#include "engine/physics/shape_mesh.hpp"

#include <cmath>

#include "engine/math/mathf.hpp"

namespace engine::physics {

// The corners must already be in the vertex list. If the cross product points towards the inside
// point, two corners are swapped, which reverses it. Only the index list grows, so the references
// into the vertices stay valid.
void addOutwardTriangle(std::vector<Vector3>& vertices, std::vector<int>& indices, int i0, int i1, int i2,
                        const Vector3& inside) {
    const Vector3& a = vertices[static_cast<std::size_t>(i0)];
    const Vector3& b = vertices[static_cast<std::size_t>(i1)];
    const Vector3& c = vertices[static_cast<std::size_t>(i2)];
    const Vector3 n = Vector3::cross(b - a, c - a);
    const Vector3 centroid = (a + b + c) / 3.0f;
    if (Vector3::dot(n, centroid - inside) < 0.0f) std::swap(i1, i2);
    indices.push_back(i0);
    indices.push_back(i1);
    indices.push_back(i2);
}

// Axis, u and v must be unit length and at right angles. A pole vertex, rings of eight and a
// second pole are added: 42 vertices and 80 triangles for a sphere, 50 and 96 for a capsule. The
// vertices lie on the true surface, so the flat faces cut slightly inside it.
void appendCapsuleTriangles(const Vector3& center, const Vector3& axis, const Vector3& u, const Vector3& v,
                            float radius, float halfLength, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    constexpr int kSlices = 8;
    struct Ring {
        float latitude;
        float side;
    };
    std::vector<Ring> rings = {{60.0f, 1.0f}, {30.0f, 1.0f}, {0.0f, 1.0f}};
    // A capsule needs the equator twice, once at each end of its straight part; for a sphere the
    // two would coincide and give triangles with no area.
    if (halfLength > 0.0f) rings.push_back({0.0f, -1.0f});
    rings.push_back({-30.0f, -1.0f});
    rings.push_back({-60.0f, -1.0f});

    // Indices start after whatever the list already holds, so several shapes can share one mesh.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(center + axis * (halfLength + radius));
    for (const Ring& r : rings) {
        const float lat = r.latitude * mathf::kDeg2Rad;
        for (int s = 0; s < kSlices; ++s) {
            const float a = (static_cast<float>(s) / kSlices) * 2.0f * mathf::kPi;
            const Vector3 around = u * std::cos(a) + v * std::sin(a);
            vertices.push_back(center + axis * (r.side * halfLength + radius * std::sin(lat)) +
                               around * (radius * std::cos(lat)));
        }
    }
    vertices.push_back(center - axis * (halfLength + radius));
    const int top = base;
    const int bottom = static_cast<int>(vertices.size()) - 1;
    const int ringCount = static_cast<int>(rings.size());
    // The remainder closes the ring: slice 8 is slice 0 again.
    auto at = [&](int ring, int slice) { return base + 1 + ring * kSlices + (slice % kSlices); };
    for (int s = 0; s < kSlices; ++s) {
        addOutwardTriangle(vertices, indices, top, at(0, s), at(0, s + 1), center);
        for (int r = 0; r + 1 < ringCount; ++r) {
            addOutwardTriangle(vertices, indices, at(r, s), at(r + 1, s), at(r + 1, s + 1), center);
            addOutwardTriangle(vertices, indices, at(r, s), at(r + 1, s + 1), at(r, s + 1), center);
        }
        addOutwardTriangle(vertices, indices, bottom, at(ringCount - 1, s + 1), at(ringCount - 1, s), center);
    }
}

Vector3 closestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A segment of almost no length would divide by zero below; either end will do as the answer.
    if (len2 <= 1e-12f) return a;
    const float t = mathf::clamp01(Vector3::dot(p - a, ab) / len2);
    return a + ab * t;
}

// Corners and edges are tested first, each edge relying on the earlier corner tests having failed,
// so the order matters.
Vector3 closestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Regions of the triangle's Voronoi diagram, nearest feature first.
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::dot(ab, ap), d2 = Vector3::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::dot(ab, bp), d4 = Vector3::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The dot products give the fraction along the edge: d1 = 4 and d3 = -12 give 4 / 16, a
    // quarter of the way from a to b.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::dot(ab, cp), d6 = Vector3::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only points above or below the face get here; the three weights are scaled to sum to 1.
    // Weights va = 128, vb = 64, vc = 64 give a + ab / 4 + ac / 4.
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace engine::physics
