#pragma once

/// The steps in which the bridge to the host's SDK starts.
class ISupervisorCore {
public:
    virtual ~ISupervisorCore() = default;

    virtual void initSupervisor() = 0;
    /// Sets up the way in for the SDK's messages, then takes the two steps below.
    virtual void DeployPlatform() = 0;
    /// Registers the receivers of messages.
    virtual void DeployUsefullFunc() = 0;
    /// Starts the analytics services.
    virtual void DeployStatistical() = 0;
};
