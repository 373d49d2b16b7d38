#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// Downloads the player's profile picture and keeps it in the data folder.
class LoadWebImageSave : public Component {
public:
    /// Downloads and stores the picture, every time.
    void LoadWebImage(const std::string& url);
    /// The same, and then shows it on `image` if that still exists. On any failure the image stays as it is.
    void LoadWebSprite(const std::string& url, const Ref<Image>& image);
    /// The stored picture of the current social user; empty when there is none.
    static Sprite byteToSprite();
    static Sprite LoadStreamingSprite(const std::string& path);
    /// The picture's name in the data folder.
    static std::string ImagePath();

    // For other players' pictures too.

    /// The PNG file's name for any text, such as one with a nickname from the server in it.
    static std::string FileNameFor(std::string_view name);
    /// Gets a picture from an http(s) address. A response that is no picture calls neither callback.
    static void Fetch(const std::string& url, Callback<const Bitmap&> onPicture, Callback<> onError);
    /// The same, and stores it as PNG under a name from FileNameFor.
    static void Download(const std::string& url, std::string fileName, Callback<> onStored, Callback<> onError);

    /// A picture has been stored.
    bool downloadOK = false;
};
