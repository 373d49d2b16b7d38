/*
 * Joins named calls to the host with the messages that come back. Register files a receiver under
 * a name, and ReceiveMessage parses each incoming text and looks up its "function" in that same
 * map. Messages reach it once init has set it as the bridge's receiver.
 */
#include "platform/sdk/AndroidSDKMsgHandler.h"

#include "engine/core/Log.h"
#include "engine/net/Bridge.h"
#include "platform/LoggableText.h"

void AndroidSDKMsgHandler::init() { Bridge::SetReceiver({this, &AndroidSDKMsgHandler::ReceiveMessage}); }

void AndroidSDKMsgHandler::InvokeSDKFunc(std::string_view name, const JsonArray& args) { Bridge::Call(name, args); }

void AndroidSDKMsgHandler::DeployFunc(std::string_view name, Receiver cb, const JsonArray& args) {
    // Registered before the call, so an answer that arrives during the call finds its receiver.
    // The call goes out even if the name was already taken.
    Register(name, std::move(cb));
    InvokeSDKFunc(name, args);
}

void AndroidSDKMsgHandler::Register(std::string_view name, Receiver cb) {
    if (!cb) {
        Log::Error("-------------------  {}  配置方法的回调不能为空 -------------------", name);
    } else if (!_funcCollection.emplace(name, std::move(cb)).second) {
        Log::Error("-------------------  {}  配置方法已存在 -------------------", name);
    }
}

void AndroidSDKMsgHandler::ReceiveMessage(const std::string& json) {
    const std::optional<JsonObject> message = JsonObject::Parse(json);
    // Text that is not a JSON object is dropped without a log entry.
    if (!message) return;

    const std::string function = message->GetString("function");
    const auto receiver = _funcCollection.find(function);
    if (receiver == _funcCollection.end()) {
        Log::Error("-------------------  没有配置 该方法的回调  {} Funcname {} _funcCollection {} -------------------",
                   LoggableText(*message), function, _funcCollection.size());
    } else if (!receiver->second) {
        Log::Error("-------------------  该方法的回调 丢失 -------------------");
    } else {
        receiver->second(*message);
    }
}
