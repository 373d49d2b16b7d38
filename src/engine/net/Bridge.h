#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

/// The application around the game, which provides advertisements, login, sharing and the like.
class Host {
public:
    virtual ~Host() = default;

    /// Runs one method. The result is null when there is none; a later answer goes through Bridge::Post.
    virtual JsonValue Call(std::string_view method, const JsonArray& arguments) = 0;
    /// Once a frame, before messages are delivered.
    virtual void Update() {}
};

/// The only way between the game and its host. Main thread only.
namespace Bridge {

/// The method by which OpenUrl reaches the host, with the address as its argument.
inline constexpr std::string_view kOpenUrl = "openUrl";

bool HasHost();
/// Null when there is no host, or no result.
JsonValue Call(std::string_view method, const JsonArray& arguments = {});
/// Asks the host to show a web page. Anything but an http or https address is logged and ignored.
void OpenUrl(std::string_view url);
/// Who gets the host's messages, as JSON text. They wait while there is nobody.
void SetReceiver(Callback<const std::string&> receiver);

/// For the host: sends the game a message, which arrives at the start of a frame.
void Post(const JsonObject& message);

void SetHost(Host* host);
/// Updates the host, then delivers what it has posted.
void Update();
/// Forgets the host, the receiver and the waiting messages.
void Close();

}  // namespace Bridge
