#include "emulator/feed_source.hpp"

#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/station_generator.hpp"

#include <chrono>

namespace daruvel {

namespace {

Expected<std::unique_ptr<FeedEmulator>, std::string> startDemoFeed()
{
    const GeneratorOptions options{
        .stations = 10'000,
        .seed = 1,
        .now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
    auto dataset = Dataset::fromJson(generateStations(options));
    if (!dataset) return "Jeu de données de démonstration invalide : " + dataset.error();
    return FeedEmulator::start(std::make_shared<const Dataset>(std::move(dataset).value()));
}

}  // namespace

FeedSource::FeedSource(std::unique_ptr<FeedEmulator> demo, std::unique_ptr<FuelAPI> api)
    : demo_(std::move(demo)), api_(std::move(api))
{
}

FeedSource::FeedSource(FeedSource&&) noexcept = default;
FeedSource& FeedSource::operator=(FeedSource&&) noexcept = default;
FeedSource::~FeedSource() = default;

std::optional<std::string> FeedSource::demoUrl() const
{
    if (!demo_) return std::nullopt;
    return demo_->recordsUrl();
}

Expected<FeedSource, std::string> FeedSource::open(bool demo,
                                                   const std::optional<std::string>& feedUrl,
                                                   std::chrono::milliseconds timeout)
{
    FeedConfiguration configuration;
    configuration.transport.timeout = timeout;
    std::unique_ptr<FeedEmulator> emulator;
    if (demo) {
        auto started = startDemoFeed();
        if (!started) return "Impossible de démarrer le flux de démonstration : " + started.error();
        emulator = std::move(started).value();
        configuration.baseUrl = emulator->recordsUrl();
    } else {
        configuration.baseUrl = feedUrl.value_or(feedUrlFromEnvironment());
    }
    auto api = FuelAPI::create(configuration);
    if (!api) return std::move(api).error().message;
    return FeedSource(std::move(emulator), std::move(api).value());
}

}  // namespace daruvel
