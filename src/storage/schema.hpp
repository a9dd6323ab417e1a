#pragma once

#include "storage/sqlite_connection.hpp"

namespace daruvel {

// The schema version this program writes; PRAGMA user_version holds the one a file has.
inline constexpr int currentSchemaVersion = 3;

// Brings the database's schema to currentSchemaVersion, each step in its own transaction,
// so a file of any earlier version (an empty one included) is migrated in place. Throws
// SqliteError, also for a file made by a later version, which it leaves as it is.
void migrateSchema(SqliteConnection& connection);

}  // namespace daruvel
