#pragma once
// The home folder when the session gave none. Without HOME, Qt (and much
// else: icon themes, font caches) takes "/" for it, so the settings would be
// written to /.config/kelvaro. The home folder of the user's entry in the
// password database goes in HOME instead, before anything asks for it: every
// folder made from it (settings, data, cache, autostart, imported icons)
// then lies there, an XDG_* variable that is set still taking precedence.

#include <QString>
#include <optional>
#include <sys/types.h>

namespace UserHome {
// Puts the password database's home folder in HOME when HOME is unset,
// empty or not an absolute path, and says in the log which folder is used.
// Call before any thread starts. Returns the home folder in effect.
QString settle();
// The home folder of `uid` in the password database: none for a user it
// does not know or an entry without an absolute one.
std::optional<QString> fromPasswordDatabase(uid_t uid);
}
