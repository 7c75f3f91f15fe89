// The engine's raw SQLite connection, for the demo generator, benchmarks and test oracles only
// (bulk loading, and plain SQLite queries that compute the values a test expects). Everything
// else goes through Engine's own interface: the server, the client and the SQL shell never include
// this header.
#pragma once

struct sqlite3;

namespace dudodu::engine {

class Engine;

// The connection with the four databases attached under their server names. It lives as long as
// the engine; the caller must not close it, and statements prepared on it must be finalised before
// the engine is destroyed.
sqlite3* RawHandle(Engine& engine);

} // namespace dudodu::engine
