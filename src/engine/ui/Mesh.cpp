/*
 * Holds triangles built at run time and draws them with the node's sprite and colour. SetGeometry
 * filters the indices and measures the bounds once, so Draw only has to tint and submit.
 */
#include "engine/ui/Mesh.h"

#include <algorithm>

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Mesh);

void Mesh::SetGeometry(std::vector<Vertex> vertices, const std::vector<int>& indices) {
    m_Vertices = std::move(vertices);
    m_Indices.clear();
    const auto exists = [this](int index) { return index >= 0 && index < std::ssize(m_Vertices); };
    // Goes by whole triples, so one or two indices left over are ignored: seven indices give at
    // most two triangles.
    for (auto triangle = indices.begin(); indices.end() - triangle >= 3; triangle += 3) {
        if (std::all_of(triangle, triangle + 3, exists)) m_Indices.insert(m_Indices.end(), triangle, triangle + 3);
    }
    m_Bounds = {};
    for (const Vertex& vertex : m_Vertices) m_Bounds = m_Bounds.Including(vertex.position);
}

void Mesh::Load(Properties& properties) {
    Graphic::Load(properties);
    properties.Read("sprite", m_Sprite);
}

void Mesh::Draw(const Painter& painter) {
    // Tints a copy, since tinting the stored vertices would multiply the colour in again at each
    // draw.
    std::vector<Vertex> tinted = m_Vertices;
    for (Vertex& vertex : tinted) vertex.color = vertex.color * m_Color;
    painter.DrawMesh(m_Sprite, tinted, m_Indices);
}
