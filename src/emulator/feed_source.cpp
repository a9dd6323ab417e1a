/*
 * Pairs a source of fuel data with its one client. open() either starts an emulator in-process or
 * takes a URL, then builds the FuelAPI on the resulting base URL; the emulator comes first because
 * its URL is known only once it has started. The demo accessors forward to that emulator, and its
 * absence is what marks a real feed.
 */
#include "emulator/feed_source.hpp"

#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/station_generator.hpp"

#include <chrono>
#include <future>

namespace daruvel {

namespace {

// Making the generated France takes most of a second of CPU: it is made on a thread of its own
// while the program goes on starting, and the first requests wait for it.
Expected<std::unique_ptr<FeedEmulator>, std::string> startDemoFeed()
{
    const GeneratorOptions options{
        .stations = 10'000,
        .seed = 1,
        .now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
    // The options are captured by value because the task can outlive this function. A null result
    // tells the emulator that no timeline could be made.
    auto timeline = std::async(std::launch::async, [options]() -> std::shared_ptr<const Timeline> {
        auto made = Dataset::fromJson(generateStations(options));
        if (!made) return nullptr;
        return std::make_shared<const Timeline>(
            std::make_shared<const Dataset>(std::move(made).value()));
    });
    // The state comes from std::async, so whoever drops its last copy blocks until the generation
    // has finished.
    return FeedEmulator::start(timeline.share());
}

}  // namespace

FeedSource::FeedSource(std::unique_ptr<FeedEmulator> demo, std::unique_ptr<FuelAPI> api)
    : demo_(std::move(demo)), api_(std::move(api))
{
}

// Defaulted here, where FeedEmulator is complete: the header only declares it, and unique_ptr
// needs the definition to delete it.
FeedSource::FeedSource(FeedSource&&) noexcept = default;
FeedSource& FeedSource::operator=(FeedSource&&) noexcept = default;
FeedSource::~FeedSource() = default;

std::optional<std::string> FeedSource::demoUrl() const
{
    if (!demo_) return std::nullopt;
    return demo_->recordsUrl();
}

std::optional<std::string> FeedSource::demoRoutingUrl() const
{
    if (!demo_) return std::nullopt;
    return demo_->routeUrl();
}

std::optional<std::string> FeedSource::demoOverpassUrl() const
{
    if (!demo_) return std::nullopt;
    return demo_->overpassUrl();
}

std::optional<std::string> FeedSource::demoGeocoderUrl() const
{
    if (!demo_) return std::nullopt;
    return demo_->geocoderUrl();
}

std::optional<std::string> FeedSource::demoTileUrlTemplate() const
{
    if (!demo_) return std::nullopt;
    return demo_->tileUrlTemplate();
}

Expected<FeedSource, std::string> FeedSource::open(bool demo,
                                                   const std::optional<std::string>& feedUrl,
                                                   std::chrono::milliseconds timeout)
{
    FeedConfiguration configuration{.transport = {.timeout = timeout}};
    std::unique_ptr<FeedEmulator> emulator;
    if (demo) {
        auto started = startDemoFeed();
        if (!started) return "Impossible de démarrer le flux de démonstration : " + started.error();
        emulator = std::move(started).value();
        configuration.baseUrl = emulator->recordsUrl();
    } else {
        // Only an absent feedUrl falls back to the environment; an empty string is passed on as
        // given.
        configuration.baseUrl = feedUrl.value_or(feedUrlFromEnvironment());
    }
    // If the client is refused, the early return also destroys a demo feed already started.
    auto api = FuelAPI::create(configuration);
    if (!api) return std::move(api).error().message;
    return FeedSource(std::move(emulator), std::move(api).value());
}

}  // namespace daruvel
