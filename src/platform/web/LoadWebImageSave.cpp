/*
 * Fetches pictures over HTTP, stores them as PNG in the data folder and turns stored files into
 * sprites. LoadWebSprite builds on Download and Download on Fetch, each wrapping the callbacks it
 * was given, so the file is written before the sprite is read back from it. The name of the
 * player's own picture depends on GameDataUtils.FbUserNameStr.
 */
#include "platform/web/LoadWebImageSave.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Image.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(LoadWebImageSave);

namespace {

constexpr size_t kMaxPictureBytes = 2 << 20;

}  // namespace

void LoadWebImageSave::LoadWebImage(const std::string& url) { LoadWebSprite(url, nullptr); }

void LoadWebImageSave::LoadWebSprite(const std::string& url, const Ref<Image>& image) {
    if (!Device::IsNetworkReachable()) {
        Log::Info("设备没网络!");
        return;
    }
    // Taken once, before the request. If FbUserNameStr changes during the download, the picture is
    // still stored and shown under the name it started with.
    const std::string file = ImagePath();
    const auto show = [this, image, file] {
        downloadOK = true;
        if (image) image->SetSprite(LoadStreamingSprite(file));
    };
    Download(url, file, {this, show}, [] { Log::Info("下载FB头像失败!"); });
}

Sprite LoadWebImageSave::byteToSprite() { return LoadStreamingSprite(ImagePath()); }
Sprite LoadWebImageSave::LoadStreamingSprite(const std::string& path) { return DBManager::byteToSprite(path); }
std::string LoadWebImageSave::ImagePath() { return FileNameFor("PlayerMessageIcon" + GameDataUtils.FbUserNameStr); }
std::string LoadWebImageSave::FileNameFor(std::string_view name) { return DataFolder::EncodeFileName(name) + ".png"; }

// The two lambdas below hold copies only, and the callbacks in them have owners of their own.

void LoadWebImageSave::Fetch(const std::string& url, Callback<const Bitmap&> onPicture, Callback<> onError) {
    const auto decode = [onPicture, onError](const HttpResponse& response) {
        if (!response.Ok()) {
            onError();
        } else if (const std::optional<Bitmap> tempImage = Bitmap::Decode(response.body)) {
            onPicture(*tempImage);
        }
    };
    Http::Send({.url = url, .maxBytes = kMaxPictureBytes}, Callback<const HttpResponse&>::Unowned(decode));
}

void LoadWebImageSave::Download(const std::string& url, std::string fileName, Callback<> onStored, Callback<> onError) {
    // Writes PNG whatever format was received, to match the extension that FileNameFor adds. A
    // failed write ends in onError, as a failed request does.
    const auto store = [fileName = std::move(fileName), onStored, onError](const Bitmap& picture) {
        (DataFolder::Write(fileName, picture.EncodePng()) ? onStored : onError)();
    };
    Fetch(url, Callback<const Bitmap&>::Unowned(store), onError);
}
