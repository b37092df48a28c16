#pragma once

namespace tiz::tizoc {

/// The window that shows how far a power flow has come. This base class, for runs without a screen, shows
/// nothing.
class RunWindow {
public:
    virtual ~RunWindow() = default;

    /// Opens the window unless it is open, and fills this share 0..1 of its bar.
    virtual void showProgress(double /*share*/) {}
    virtual void close() {}
};

} // namespace tiz::tizoc
