#include "feed_selection.hpp"

#include "dataset.hpp"
#include "feed/feed_configuration.hpp"
#include "feed/fuel_api.hpp"
#include "feed_emulator.hpp"
#include "station_generator.hpp"

#include <chrono>
#include <iostream>

namespace daruvel::cli {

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

FeedSelection::FeedSelection(std::unique_ptr<FeedEmulator> demo) : demo_(std::move(demo)) {}
FeedSelection::FeedSelection(FeedSelection&&) noexcept = default;
FeedSelection& FeedSelection::operator=(FeedSelection&&) noexcept = default;
FeedSelection::~FeedSelection() = default;

Expected<FeedSelection, std::string> FeedSelection::configure(
    bool demo, const std::optional<std::string>& feedUrl)
{
    FeedConfiguration configuration;
    std::unique_ptr<FeedEmulator> emulator;
    if (demo) {
        auto started = startDemoFeed();
        if (!started) return "Impossible de démarrer le flux de démonstration : " + started.error();
        emulator = std::move(started).value();
        configuration.baseUrl = emulator->recordsUrl();
        std::cerr << "Démo : prix synthétiques servis en local sur " << configuration.baseUrl
                  << "\n";
    } else {
        configuration.baseUrl = feedUrl.value_or(feedUrlFromEnvironment());
    }
    if (auto refused = FuelAPI::configureShared(configuration)) return refused->message;
    return FeedSelection(std::move(emulator));
}

}  // namespace daruvel::cli
