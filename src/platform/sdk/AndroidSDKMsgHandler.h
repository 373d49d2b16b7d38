#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

/// A two-way channel to the host's SDK.
class IinteractionEntity {
public:
    using Receiver = Callback<const JsonObject&>;

    virtual ~IinteractionEntity() = default;

    /// Starts listening.
    virtual void init() = 0;
    /// Calls a method of the SDK and reads no result. Without a host it does nothing.
    virtual void InvokeSDKFunc(std::string_view name, const JsonArray& args) = 0;
    /// Hands a message to the receiver that its "function" names.
    virtual void ReceiveMessage(const std::string& json) = 0;
    virtual void DeployFunc(std::string_view name, const JsonArray& args) = 0;
    /// Calls the method, and registers `cb` for the messages of the same name.
    virtual void DeployFunc(std::string_view name, Receiver cb, const JsonArray& args) = 0;
};

/// The channel over the engine's bridge.
class AndroidSDKMsgHandler : public Component, public IinteractionEntity {
public:
    void init() override;
    void InvokeSDKFunc(std::string_view name, const JsonArray& args) override;
    void ReceiveMessage(const std::string& json) override;
    void DeployFunc(std::string_view name, const JsonArray& args) override { InvokeSDKFunc(name, args); }
    void DeployFunc(std::string_view name, Receiver cb, const JsonArray& args) override;

    /// A name keeps its first receiver.
    void Register(std::string_view name, Receiver cb);

private:
    std::map<std::string, Receiver, std::less<>> _funcCollection;
};
