#pragma once
// Starting the application when the user logs in.

#include <QString>
#include <memory>
#include <optional>

class LoginItem {
public:
    // Why the login entry could not be written or removed.
    struct Failure {
        enum class Reason {
            // The program's path is not valid UTF-8, which an entry cannot hold.
            pathNotUtf8,
            // The program's path holds a line break or another control character.
            pathControlCharacter,
            // The entry's file could not be written or removed.
            entryNotChanged,
        };
        Reason reason = Reason::entryNotChanged;
        // The program's path (for the path reasons) or the entry's file, as a
        // person can read it: bytes that are not UTF-8 are shown as U+FFFD,
        // control characters as \xNN.
        QString path;
        // The whole reason, for the log (for entryNotChanged also what the
        // system said).
        QString detail;
    };

    virtual ~LoginItem() = default;

    // True when the application is registered to start at login.
    virtual bool isEnabled() const = 0;
    // Register / unregister; nothing on success, else why not.
    virtual std::optional<Failure> registerItem() = 0;
    virtual std::optional<Failure> unregisterItem() = 0;
};
