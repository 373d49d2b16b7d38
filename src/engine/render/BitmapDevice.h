#pragma once

#include <vector>

#include "engine/render/RenderDevice.h"

/// Draws into a bitmap on the processor, so that a screen capture needs no display and is the same on every machine.
class BitmapDevice final : public RenderDevice {
public:
    BitmapDevice(int width, int height);

    Bitmap TakePicture() { return std::move(m_Picture); }

    void AddPage() override;
    void RemovePages() override { m_Pages.clear(); }
    void Upload(int page, int x, int y, const Bitmap& bitmap) override;
    Bitmap Download(int page, int x, int y, int width, int height) override;
    void DrawTriangles(int page, std::span<const DeviceVertex> vertices) override;

private:
    void DrawTriangle(const uint8_t* page, DeviceVertex a, DeviceVertex b, DeviceVertex c);

    Bitmap m_Picture;
    std::vector<std::vector<uint8_t>> m_Pages;
};
