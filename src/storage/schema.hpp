#pragma once

#include "storage/sqlite_connection.hpp"

namespace daruvel {

// The schema version this program writes; PRAGMA user_version holds the one a file has.
inline constexpr int currentSchemaVersion = 4;

// Brings the database's schema to `version` (a file as that version of the program made it),
// each step in its own transaction, so a file of any earlier version (an empty one included)
// is migrated in place. Throws SqliteError, also for a file made by a later version, which it
// leaves as it is.
void migrateSchema(SqliteConnection& connection, int version = currentSchemaVersion);

}  // namespace daruvel
