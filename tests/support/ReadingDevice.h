#pragma once

#include "engine/render/BitmapDevice.h"

/// A BitmapDevice that counts what is read back from its pages, and can be one whose pages cannot be, as a window's
/// are where its renderer has no targets.
struct ReadingDevice : RenderDevice {
    /// The size of the screen that it draws, as BitmapDevice's.
    ReadingDevice(int width, int height) : bitmap(width, height) {}

    void AddPage() override { bitmap.AddPage(); }
    void RemovePages() override { bitmap.RemovePages(); }
    void Upload(int page, int x, int y, const Bitmap& picture) override { bitmap.Upload(page, x, y, picture); }
    Bitmap Download(int page, int x, int y, int width, int height) override {
        ++downloads;
        if (!canDownload) return {};  // as a window's renderer does, with a warning
        return bitmap.Download(page, x, y, width, height);
    }
    bool CanDownload(int) const override { return canDownload; }
    void DrawTriangles(int page, std::span<const DeviceVertex> vertices) override {
        bitmap.DrawTriangles(page, vertices);
    }

    BitmapDevice bitmap;
    int downloads = 0;
    bool canDownload = true;
};
