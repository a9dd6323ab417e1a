/*
 * Runs a local HTTP server on libmicrohttpd that imitates a records API and several side services,
 * and can spoil its records answers on demand. start checks the address, builds the Server state
 * and launches the daemon, which gives each connection its own thread. There keepUri stores the
 * raw URI, onRequest waits until the request is complete, handle chooses an Answer by path, and
 * send queues it, leaving transport faults to the reader callbacks. The threads share one Server,
 * whose mutex guards the query list and the stopping flag that ends handle's waits early. stop
 * must finish before the Server is destroyed.
 */
#include "emulator/feed_emulator.hpp"

#include "emulator/fault_injector.hpp"
#include "emulator/faulty_body.hpp"
#include "emulator/overpass_endpoint.hpp"
#include "emulator/history_endpoint.hpp"
#include "emulator/request_log.hpp"
#include "emulator/geocoder_endpoint.hpp"
#include "emulator/stand_in_route.hpp"
#include "emulator/tile_endpoint.hpp"

#include <microhttpd.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace daruvel {
namespace {

// What handle settles on before send puts it on the wire. The defaults let a JSON success be
// written as a status and a body alone.
struct Answer {
    int status = MHD_HTTP_OK;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

// Invalid UTF-8 in the code or message would make dump throw by default; the replace handler puts
// the replacement character in its place.
Answer errorAnswer(int status, std::string_view code, std::string_view message)
{
    return {status, nlohmann::json{{"error_code", code}, {"message", message}}.dump(
                        -1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// What a gateway in front of the portal sends when it gives up.
Answer gatewayPage(int status)
{
    // A null phrase must not reach the string concatenation, so it becomes an empty one. Status
    // 503 gives the title "503 Service Unavailable".
    const char* reason = MHD_get_reason_phrase_for(static_cast<unsigned>(status));
    const auto title = std::to_string(status) + " " + (reason ? reason : "");
    return {status,
            "<html>\r\n<head><title>" + title + "</title></head>\r\n<body>\r\n<center><h1>" +
                title + "</h1></center>\r\n</body>\r\n</html>\r\n",
            "text/html"};
}

// The whole body is announced, half is sent, then the connection is closed, or reset when the
// connection is given.
struct PartialBody {
    std::string body;
    // Count of bytes to send before breaking off, smaller than the announced size unless the body
    // is empty.
    std::size_t sendUpTo = 0;
    // Null for a plain close. Not owned: libmicrohttpd keeps the connection alive while it calls
    // the reader.
    MHD_Connection* resetConnection = nullptr;
};

// Disconnecting a TCP socket (connect to AF_UNSPEC) sends a reset at once; a close would
// come after libmicrohttpd's orderly shutdown, which the client would see first.
void resetConnection(MHD_Connection* connection)
{
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info) return;
    sockaddr unspecified{};
    unspecified.sa_family = AF_UNSPEC;
    ::connect(info->connect_fd, &unspecified, sizeof unspecified);
}

// Called again and again with the position reached so far. For a body of 1001 bytes sendUpTo is
// 500: the first call can copy 500 bytes, and the next, at position 500, ends with an error, which
// makes libmicrohttpd close the connection short of the announced length.
ssize_t readPartialBody(void* cls, std::uint64_t position, char* buffer, std::size_t max)
{
    const auto* partial = static_cast<const PartialBody*>(cls);
    if (position >= partial->sendUpTo) {
        // The reset has to come before the error is returned, because that return starts the
        // library's own closing.
        if (partial->resetConnection) resetConnection(partial->resetConnection);
        return MHD_CONTENT_READER_END_WITH_ERROR;
    }
    const auto count = std::min<std::size_t>(max, partial->sendUpTo - position);
    std::memcpy(buffer, partial->body.data() + position, count);
    return static_cast<ssize_t>(count);
}

// libmicrohttpd calls this once nothing uses the response any more, so the body lives as long as
// the reader may need it.
void freePartialBody(void* cls)
{
    delete static_cast<PartialBody*>(cls);
}

// The body one byte at a time, a pause before each; the pause holds only this connection's
// thread, and a stop waits for one pause at most.
struct DrippedBody {
    std::string body;
    std::chrono::milliseconds interval;
};

// Returns a single byte however large the buffer is, which is what spaces the body out: 100 bytes
// at an interval of 1000 ms take about 100 s.
ssize_t readDrippedBody(void* cls, std::uint64_t position, char* buffer, std::size_t max)
{
    const auto* dripped = static_cast<const DrippedBody*>(cls);
    if (position >= dripped->body.size()) return MHD_CONTENT_READER_END_OF_STREAM;
    if (max == 0) return 0;
    std::this_thread::sleep_for(dripped->interval);
    buffer[0] = dripped->body[static_cast<std::size_t>(position)];
    return 1;
}

void freeDrippedBody(void* cls)
{
    delete static_cast<DrippedBody*>(cls);
}

// Serves only to match fault rules; parseRecordsQuery reads the offset that selects the page. An
// absent offset counts as 0, and so does text that from_chars cannot read, since it then leaves
// the value untouched.
std::int64_t offsetOf(const QueryParameters& parameters)
{
    const auto text = parameters.find("offset").value_or("0");
    std::int64_t offset = 0;
    std::from_chars(text.data(), text.data() + text.size(), offset);
    return offset;
}

// The listening address, which must be on this machine: the emulator serves made-up prices.
struct LoopbackAddress {
    // Large enough for either address family, so one object can be handed to the daemon whichever
    // was parsed.
    sockaddr_storage storage{};
    bool ipv6 = false;
};

// Absent for anything but a numeric loopback address or localhost, which is translated first
// because inet_pton does not resolve names. Both pointers view the same storage, and only the
// family that parses fills in its fields.
std::optional<LoopbackAddress> loopbackAddress(const std::string& host, std::uint16_t port)
{
    LoopbackAddress address;
    const auto name = host == "localhost" ? std::string("127.0.0.1") : host;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
    if (inet_pton(AF_INET, name.c_str(), &v4->sin_addr) == 1) {
        if ((ntohl(v4->sin_addr.s_addr) >> 24) != 127) return std::nullopt;
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        return address;
    }
    if (inet_pton(AF_INET6, name.c_str(), &v6->sin6_addr) == 1) {
        if (!IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) return std::nullopt;
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        address.ipv6 = true;
        return address;
    }
    return std::nullopt;
}

}  // namespace

// The state that all connection threads share. The const members need no lock; log, daemon and
// port are filled in by start. The daemon keeps a raw pointer to this object, so it must stay at
// one address until the daemon has stopped.
struct FeedEmulator::Server {
    Server(PendingTimeline data, FeedEmulatorOptions options)
        : timeline(std::move(data)),
          clock(std::move(options.clock)),
          host(options.host),
          latency(options.latency),
          historyStations(options.historyStations),
          geocoderRefusals(options.geocoderRefusals),
          faults(std::move(options.faults)),
          overpassAtCapacity(options.overpassAtCapacity)
    {
    }

    // A future: a request that needs the data waits in get() until it has been made, so the server
    // can listen before then.
    const PendingTimeline timeline;
    const std::function<Timestamp()> clock;
    const std::string host;
    const std::chrono::milliseconds latency;
    const std::int64_t historyStations;
    // Geocoder requests still to be refused. It goes on falling below zero once they are used up,
    // which reads as none left.
    std::atomic<int> geocoderRefusals;
    FaultInjector faults;
    const bool overpassAtCapacity;
    std::unique_ptr<RequestLog> log;
    // Set to null by stop, under the mutex, so that the daemon is stopped once.
    MHD_Daemon* daemon = nullptr;
    std::uint16_t port = 0;

    std::atomic<std::int64_t> requestCount{0};
    mutable std::mutex mutex;  // guards the two below
    std::vector<QueryParameters> queries;
    bool stopping = false;
    std::condition_variable stopped;

    // False when the emulator stops during the wait.
    bool pause(std::chrono::milliseconds duration)
    {
        // wait_for returns the predicate's value, so the result is negated: a full wait gives
        // true. When stopping is already set it returns at once with false.
        std::unique_lock lock(mutex);
        return !stopped.wait_for(lock, duration, [this] { return stopping; });
    }

    // The query is checked even when the first page is to be sent instead, so a bad request still
    // gets its error. Only the offset is replaced; filter, order and limit stay those of the
    // client.
    Answer answerRecords(const QueryParameters& parameters, bool firstPageInstead) const
    {
        auto query = parseRecordsQuery(parameters);
        if (!query)
            return errorAnswer(MHD_HTTP_BAD_REQUEST, query.error().errorCode,
                               query.error().message);
        if (firstPageInstead) query->offset = 0;
        const auto& served = timeline.get();
        if (!served)
            return errorAnswer(MHD_HTTP_INTERNAL_SERVER_ERROR, "DatasetUnavailable",
                               "The dataset could not be made.");
        // The clock is read for each request, so the same query can meet another dataset of the
        // timeline later on.
        return {MHD_HTTP_OK, served->at(clock()).answer(*query)};
    }

    Answer answerOverpass(const QueryParameters& parameters) const
    {
        // Comes before the timeline is touched, so this answer does not wait for the data.
        if (overpassAtCapacity)
            return {MHD_HTTP_TOO_MANY_REQUESTS, std::string(overpassCapacityPage()), "text/html"};
        const auto& served = timeline.get();
        auto elements = served ? overpassAnswer(served->at(clock()), parameters) : std::nullopt;
        if (!elements)
            return {MHD_HTTP_BAD_REQUEST, "Error: no bounding box in the query", "text/plain"};
        return {MHD_HTTP_OK, std::move(*elements)};
    }

    // Picks the answer first, then waits, logs and sends, so the delays apply to a finished
    // answer. Faults are drawn for well-formed GET requests on the records path alone; the other
    // paths leave fault empty.
    MHD_Result handle(MHD_Connection* connection, const std::string& uri, std::string_view method)
    {
        // Counts each request that gets here, whatever its path or outcome, unlike queries, which
        // keeps records requests only.
        ++requestCount;
        // Without a question mark this is npos, and substr then takes the whole URI as the path.
        const auto questionMark = uri.find('?');
        const std::string_view path = std::string_view(uri).substr(0, questionMark);
        const auto rawQuery = questionMark == std::string::npos
                                  ? std::string_view{}
                                  : std::string_view(uri).substr(questionMark + 1);
        const auto parameters = QueryParameters::decode(rawQuery);

        Answer answer;
        std::optional<FaultRule> fault;
        if (const auto historyFile = historyFileAt(path, historyStations)) {
            answer = {MHD_HTTP_OK, generateHistoryFile(*historyFile),
                      "text/xml; charset=ISO-8859-1"};
        } else if (path == routePath && parameters) {
            auto route = standInRoute(*parameters);
            answer = route ? Answer{MHD_HTTP_OK, std::move(*route)}
                           : errorAnswer(MHD_HTTP_BAD_REQUEST, "InvalidParameter",
                                         "start and end must each be LON,LAT.");
        } else if (path == overpassPath && parameters) {
            answer = answerOverpass(*parameters);
        } else if (path == geocoderPath && parameters) {
            // fetch_sub gives the value before the decrement. Starting from 2, the first two
            // requests see 2 and 1 and are refused, and the third sees 0 and is answered. Being
            // atomic, it refuses the right number even when requests arrive together.
            if (geocoderRefusals.fetch_sub(1) > 0) {
                answer = gatewayPage(MHD_HTTP_TOO_MANY_REQUESTS);
            } else {
                auto found = standInGeocoderAnswer(*parameters);
                answer = {found.status, std::move(found.body)};
            }
        } else if (path.starts_with(tilesPath)) {
            auto tile = standInTile(path.substr(tilesPath.size()));
            answer = tile ? Answer{MHD_HTTP_OK, std::move(*tile), "image/png"}
                          : errorAnswer(MHD_HTTP_NOT_FOUND, "NotFound", "No such tile.");
        } else if (path != recordsPath) {
            answer = errorAnswer(MHD_HTTP_NOT_FOUND, "NotFound", "Unknown path.");
        } else if (method != MHD_HTTP_METHOD_GET) {
            answer =
                errorAnswer(MHD_HTTP_METHOD_NOT_ALLOWED, "MethodNotAllowed", "Only GET is served.");
        } else if (!parameters) {
            answer = errorAnswer(MHD_HTTP_BAD_REQUEST, "InvalidRESTParameterError",
                                 "The query string is not valid URL encoding.");
        } else {
            {
                // Held for the push alone, since pause takes the same mutex further down and a
                // slow answer must not block other threads.
                const std::lock_guard lock(mutex);
                queries.push_back(*parameters);
            }
            // Asked once a request, because a rule limited by times spends one of its uses when it
            // hits.
            fault = faults.take(offsetOf(*parameters), parameters->find("where").value_or(""));
            if (fault && fault->action == FaultRule::Action::status) {
                answer = gatewayPage(fault->status);
            } else {
                answer =
                    answerRecords(*parameters, fault && fault->action == FaultRule::Action::repeat);
                // Body faults apply to successful answers only; an error answer keeps its own
                // text. Faults of the transport, such as drip or close, are left to send.
                if (fault && answer.status == MHD_HTTP_OK)
                    answer.body = faultyBody(std::move(answer.body), *fault);
            }
        }

        // The latency holds for all paths. MHD_NO makes libmicrohttpd drop the connection, which
        // is wanted once a stop has begun.
        if (!pause(latency)) return MHD_NO;
        if (fault && fault->action == FaultRule::Action::stall && !pause(fault->stall))
            return MHD_NO;
        // Written after the waits, so a request cut off by a stop during them leaves no entry.
        if (log)
            log->write(path, parameters.value_or(QueryParameters{}), answer.status,
                       fault ? std::optional(actionName(fault->action)) : std::nullopt);
        return send(connection, std::move(answer), fault);
    }

    // Takes the answer by value because the callback responses move its body into a heap object
    // that outlives this call. The library frees that object through the callback passed along
    // with it.
    static MHD_Result send(MHD_Connection* connection, Answer answer,
                           const std::optional<FaultRule>& rule)
    {
        const auto fault = rule ? std::optional(rule->action) : std::nullopt;
        MHD_Response* response = nullptr;
        if (fault == FaultRule::Action::drip) {
            // Read before the body is moved away, as the order in which arguments are evaluated is
            // not fixed.
            const auto size = answer.body.size();
            response = MHD_create_response_from_callback(
                size, 1, &readDrippedBody, new DrippedBody{std::move(answer.body), rule->drip},
                &freeDrippedBody);
        } else if (fault == FaultRule::Action::close || fault == FaultRule::Action::reset) {
            // The full size is what the headers announce, while the reader stops at half of it, so
            // the client can tell that the body is incomplete.
            const auto size = answer.body.size();
            auto* partial =
                new PartialBody{std::move(answer.body), size / 2,
                                fault == FaultRule::Action::reset ? connection : nullptr};
            response = MHD_create_response_from_callback(size, 4096, &readPartialBody, partial,
                                                         &freePartialBody);
        } else {
            // The answer dies when this function returns, before the bytes have necessarily gone
            // out, so the library must take its own copy.
            response = MHD_create_response_from_buffer(answer.body.size(), answer.body.data(),
                                                       MHD_RESPMEM_MUST_COPY);
        }
        if (!response) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
        const auto result =
            MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
        // Gives up this function's reference only. The queued response holds another, so the body
        // stays valid until it has been sent.
        MHD_destroy_response(response);
        return result;
    }

    // libmicrohttpd hands the raw URI (query included, still encoded) to this early hook only;
    // it becomes the request's context so that the query is decoded here, the portal's way.
    struct Request {
        std::string uri;
        // Tells the first call, made for the headers, from the final one; the upload size is zero
        // in both.
        bool headersSeen = false;
    };

    // The URI is copied, since the library's pointer is not ours to keep. The returned object
    // becomes the context that onRequest receives and dropUri deletes.
    static void* keepUri(void*, const char* uri, MHD_Connection*) { return new Request{uri}; }

    // Runs when the request ends, whether it was answered or cut off, and so is the one place that
    // frees the Request.
    static void dropUri(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode)
    {
        delete static_cast<Request*>(*context);
        *context = nullptr;
    }

    // Called once for the headers, then for each piece of body (ignored), then once with
    // none left: the answer goes out on that last call, which keeps the connection reusable.
    static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char*,
                                const char* method, const char*, const char*,
                                std::size_t* uploadSize, void** context)
    {
        auto* request = static_cast<Request*>(*context);
        // A GET takes two calls: the first sets the flag, the second answers. A POST with a body
        // has further calls in between, where zeroing the size tells the library that the piece
        // was consumed.
        if (!request->headersSeen || *uploadSize != 0) {
            request->headersSeen = true;
            *uploadSize = 0;
            return MHD_YES;
        }
        return static_cast<Server*>(cls)->handle(connection, request->uri, method);
    }
};

// Wraps the single dataset in a timeline and passes it on; the three overloads end in the one that
// takes a pending timeline.
Expected<std::unique_ptr<FeedEmulator>, std::string> FeedEmulator::start(
    std::shared_ptr<const Dataset> dataset, FeedEmulatorOptions options)
{
    return start(std::make_shared<const Timeline>(std::move(dataset)), std::move(options));
}

Expected<std::unique_ptr<FeedEmulator>, std::string> FeedEmulator::start(
    std::shared_ptr<const Timeline> timeline, FeedEmulatorOptions options)
{
    // The promise is fulfilled before the server exists, so requests never wait on this path. The
    // value lives in the shared state, which outlasts the promise.
    std::promise<std::shared_ptr<const Timeline>> made;
    made.set_value(std::move(timeline));
    return start(made.get_future().share(), std::move(options));
}

Expected<std::unique_ptr<FeedEmulator>, std::string> FeedEmulator::start(
    PendingTimeline timeline, FeedEmulatorOptions options)
{
    const auto address = loopbackAddress(options.host, options.port);
    if (!address) return "not a loopback address: " + options.host;
    // Copied now, because options is moved into the Server on the next line.
    const auto logFile = options.logFile;
    auto server = std::make_unique<Server>(std::move(timeline), std::move(options));
    // Opened before the daemon starts, since request threads read the log pointer without a lock.
    if (logFile) {
        server->log = RequestLog::open(*logFile);
        if (!server->log) return "cannot open the log file " + logFile->string();
    }

    // With a thread for each connection, a stall, a drip or the latency holds up that client and
    // no other.
    unsigned flags = MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD;
    if (address->ipv6) flags |= MHD_USE_IPv6;
    // The port argument is 0 because the socket address option replaces it. Server's address is
    // passed as the callbacks' context; moving the unique_ptr later does not move the object. The
    // last option closes connections idle for 60 seconds.
    server->daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &Server::onRequest, server.get(), MHD_OPTION_SOCK_ADDR,
        reinterpret_cast<const sockaddr*>(&address->storage), MHD_OPTION_URI_LOG_CALLBACK,
        &Server::keepUri, server.get(), MHD_OPTION_NOTIFY_COMPLETED, &Server::dropUri, server.get(),
        MHD_OPTION_CONNECTION_TIMEOUT, 60u, MHD_OPTION_END);
    if (!server->daemon) return "cannot listen on " + server->host;
    // Asks for the port really bound: with port 0 in the options the system picks a free one, and
    // the URLs below need that number.
    const auto* info = MHD_get_daemon_info(server->daemon, MHD_DAEMON_INFO_BIND_PORT);
    server->port = info ? info->port : 0;
    return std::unique_ptr<FeedEmulator>(new FeedEmulator(std::move(server)));
}

FeedEmulator::FeedEmulator(std::unique_ptr<Server> server) : server_(std::move(server)) {}

// Connection threads use the Server, so they must have ended before server_ is released.
FeedEmulator::~FeedEmulator()
{
    stop();
}

std::uint16_t FeedEmulator::port() const
{
    return server_->port;
}

// A colon in the host marks an IPv6 address, which a URL needs in brackets so that its colons are
// not taken for the port's: ::1 becomes [::1].
std::string FeedEmulator::origin() const
{
    const bool ipv6 = server_->host.find(':') != std::string::npos;
    const auto host = ipv6 ? "[" + server_->host + "]" : server_->host;
    return "http://" + host + ":" + std::to_string(server_->port);
}

std::string FeedEmulator::recordsUrl() const
{
    return origin() + std::string(recordsPath);
}

// The file name is appended as it is, without URL encoding.
std::string FeedEmulator::historyUrl(std::string_view file) const
{
    return origin() + "/opendata/" + std::string(file);
}

std::string FeedEmulator::routeUrl() const
{
    return origin() + std::string(routePath);
}

std::string FeedEmulator::overpassUrl() const
{
    return origin() + std::string(overpassPath);
}

// Cuts the last segment off the path, leaving the base to which a client adds the endpoint's name:
// a path /a/b would give /a.
std::string FeedEmulator::geocoderUrl() const
{
    return origin() + std::string(geocoderPath.substr(0, geocoderPath.rfind('/')));
}

// The placeholders stay literal for the client to fill in. handle strips tilesPath again and
// parses the rest.
std::string FeedEmulator::tileUrlTemplate() const
{
    return origin() + std::string(tilesPath) + "{z}/{x}/{y}.png";
}

std::int64_t FeedEmulator::requestCount() const
{
    return server_->requestCount.load();
}

// Returns a copy made under the lock, as request threads may still be adding to the list.
std::vector<QueryParameters> FeedEmulator::receivedQueries() const
{
    const std::lock_guard lock(server_->mutex);
    return server_->queries;
}

// May be called more than once: the swap under the lock hands the daemon to one caller, and a
// later call finds null.
void FeedEmulator::stop()
{
    MHD_Daemon* daemon = nullptr;
    {
        const std::lock_guard lock(server_->mutex);
        server_->stopping = true;
        std::swap(daemon, server_->daemon);
    }
    // The flag is already set, so waiting threads wake and give up. Without this, stopping the
    // daemon would sit through their whole latency or stall.
    server_->stopped.notify_all();
    // Done outside the lock, because it waits for the connection threads, and those need the mutex
    // to leave pause.
    if (daemon) MHD_stop_daemon(daemon);
}

}  // namespace daruvel
