#!/usr/bin/env python3
"""Prints the summary table of a benchmark run: figure, target and whether it is met.

Reads the Google Benchmark JSON files that scripts/bench.sh writes (decode.json,
ranking.json, route.json, fetch.json, places.json, storage.json, load.json, app.json) and uses the median of each benchmark's repetitions.
Ratios compare benchmarks of the same run, so they hold better than absolute times on a
loaded machine. Exits with 1 when a target is missed.
"""

import json
import sys
from pathlib import Path

SORTS = ["price", "distance", "updated", "fullTank"]
UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def medians(path):
    """Benchmark name (without the aggregate suffix) -> its median entry."""
    runs = json.loads(Path(path).read_text())["benchmarks"]
    return {
        run["run_name"]: run
        for run in runs
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") == "median"
    }


def micros(run):
    return run["real_time"] * UNIT_TO_US[run["time_unit"]]


def rows(results):
    decode = medians(results / "decode.json")
    parse = decode["BareParse"]
    full = decode["Decode/manual_time"]
    ratio = full["ratio_to_parse"]
    yield (
        "Decoding: 20 pages, decode + makeStation",
        f"{full['bytes_per_second'] / 1e6:.0f} MB/s vs bare parse "
        f"{parse['bytes_per_second'] / 1e6:.0f} MB/s: {ratio:.2f}×",
        "≤ 1.5× the bare parse",
        ratio <= 1.5,
    )

    ranking = medians(results / "ranking.json")
    for every in (False, True):
        for sort, name in enumerate(SORTS):
            for user in (0, 1):
                suffix = f"/sort:{sort}/user:{user}"
                kind = "EveryFilter" if every else ""
                fast = micros(ranking[f"VisibleStations{kind}{suffix}"])
                oracle = micros(ranking[f"Oracle{kind}{suffix}"])
                label = "every filter" if every else "relaxed"
                origin = "user" if user else "centre"
                yield (
                    f"Selection: {name}, {label}, from the {origin}",
                    f"{fast:.0f} µs, oracle {oracle / fast:.0f}× slower",
                    "< 1 ms and ≥ 10×",
                    fast < 1000 and oracle / fast >= 10,
                )

    # Judged on CPU time: the trip's own work, whatever else the machine runs.
    route = medians(results / "route.json")
    corridor = route["CorridorQueries"]
    for open_now in (0, 1):
        stops = route[f"RouteStops/openNow:{open_now}"]
        cpu_ms = (corridor["cpu_time"] * UNIT_TO_US[corridor["time_unit"]]
                  + stops["cpu_time"] * UNIT_TO_US[stops["time_unit"]]) / 1e3
        yield (
            "Trip Paris–Lyon: corridor queries + ranking" + (", open at arrival" if open_now else ""),
            f"CPU {cpu_ms:.1f} ms over {corridor['route_km']:.0f} km, "
            f"{corridor['points']:.0f} points, {stops['stations']:.0f} stations "
            f"({stops['kept']:.0f} kept); {corridor['where_bytes']:.0f} bytes of filter",
            "< 20 ms (CPU)",
            cpu_ms < 20,
        )

    fetch = medians(results / "fetch.json")
    sequential = fetch["SequentialPages/manual_time"]
    for cold in (0, 1):
        run = fetch[f"FetchStations/cold:{cold}/manual_time"]
        state = "new client" if cold else "warm client"
        yield (
            f"Search end to end, {state}",
            f"{micros(run) / 1e3:.0f} ms vs {run['bound_ms']:.0f} ms bound: "
            f"{run['ratio_to_bound']:.2f}×; {run['requests']:.0f} requests, "
            f"{run['connections']:.1f} connections, {run['bytes'] / 1e6:.2f} MB, "
            f"{run['process_cpu_ms']:.0f} ms CPU; "
            f"sequential {micros(sequential) / 1e3:.0f} ms",
            "≤ 1.3× the bound",
            run["ratio_to_bound"] <= 1.3,
        )

    places = medians(results / "places.json")
    keystroke = places["Keystroke/manual_time"]
    # Judged on the thread's CPU time: on a loaded machine the wall-clock tail is the
    # scheduler's, not the index's.
    yield (
        "Place index: one keystroke",
        f"p99 CPU {keystroke['cpu_p99_us']:.0f} µs (wall {keystroke['p99_us']:.0f} µs), "
        f"p50 wall {keystroke['p50_us']:.0f} µs",
        "p99 < 2 ms (CPU)",
        keystroke["cpu_p99_us"] < 2000,
    )

    # Judged on the thread's CPU time, as the keystroke: the database's own work.
    storage = medians(results / "storage.json")
    store = storage["StoreLoad/manual_time"]
    yield (
        "Database: store one load of 2000 stations",
        f"CPU {store['cpu_ms']:.1f} ms (wall {micros(store) / 1e3:.1f} ms)",
        "< 20 ms (CPU)",
        store["cpu_ms"] < 20,
    )
    read = storage["ReadNinetyDays"]
    yield (
        "Database: one station's 90 days",
        f"CPU {read['cpu_us']:.0f} µs (wall {micros(read):.0f} µs), {read['points']:.0f} prices",
        "< 5 ms (CPU)",
        read["cpu_us"] < 5000,
    )
    year = storage["ImportYear/iterations:1/manual_time"]
    yield (
        "History import: a generated year (CLI)",
        f"{year['cpu_MBps']:.1f} MB/s of CPU (wall {year['bytes_per_second'] / 1e6:.1f} MB/s) "
        f"over {year['file_mb']:.0f} MB; peak RSS {year['hwm_mb']:.0f} MB",
        "≥ 10 MB/s (CPU), peak < 100 MB",
        year["cpu_MBps"] >= 10 and year["hwm_mb"] < 100,
    )
    yield (
        "Database: a year of the whole country",
        f"{year['country_year_database_mb']:.0f} MB "
        f"({year['database_mb']:.1f} MB for {year['file_mb']:.0f} MB of XML, 500 stations)",
        "< 1 GB",
        year["country_year_database_mb"] < 1000,
    )

    # Judged on the main thread's CPU time, as the keystroke.
    one_load = medians(results / "load.json")["OneLoad/manual_time"]
    yield (
        "One load of 2000 stations: rankings",
        f"{one_load['rankings']:.0f} ({one_load['visible']:.0f} stations shown)",
        "1 a change",
        one_load["rankings"] == 1,
    )
    yield (
        "One load of 2000 stations: main thread",
        f"CPU {micros(one_load) / 1e3:.1f} ms, beside drawing",
        "< 5 ms (CPU)",
        micros(one_load) < 5000,
    )

    starts = medians(results / "app.json")
    app = starts["AppStart/iterations:1/manual_time"]
    # The figures hold only for the load they were asked of. The markers are clustered at the
    # start's zoom, so their number is what the map drew, not one a station.
    loaded = app["stations"] == 2000 and app["markers"] > 0
    load = f"{app['stations']:.0f} stations, {app['markers']:.0f} markers"
    yield (
        "App start to first frame (xvfb, software GL)",
        f"{app['first_frame_ms']:.0f} ms (CPU {app['first_frame_cpu_ms']:.0f} ms); {load}",
        "≤ 400 ms",
        loaded and app["first_frame_ms"] <= 400,
    )
    yield (
        "App start to first load drawn",
        f"{app['settled_ms']:.0f} ms (CPU {app['settled_cpu_ms']:.0f} ms); {load}",
        "≤ 600 ms",
        loaded and app["settled_ms"] <= 600,
    )
    demo = starts["AppDemoStart/iterations:1/manual_time"]
    yield (
        "App start to first load drawn, --demo",
        f"{demo['settled_ms']:.0f} ms (first frame {demo['first_frame_ms']:.0f} ms); "
        f"{demo['stations']:.0f} stations, {demo['markers']:.0f} markers; "
        f"RSS {demo['rss_mb']:.0f} MB",
        "≤ 1.5 s",
        demo["markers"] > 0 and demo["settled_ms"] <= 1500,
    )
    yield (
        "App memory, first load drawn: anonymous",
        f"{app['anon_mb']:.0f} MB; {load}",
        "≤ 50 MB",
        loaded and app["anon_mb"] <= 50,
    )
    # Under software GL most of the resident memory is Mesa's llvmpipe and the libraries,
    # mapped files that a GPU driver would not bring: shown, not judged.
    yield (
        "App memory, first load drawn: resident",
        f"RSS {app['rss_mb']:.0f} MB, peak {app['hwm_mb']:.0f} MB; {load}",
        "—",
        None,
    )


def main():
    results = Path(sys.argv[1] if len(sys.argv) > 1 else "build/bench/results")
    table = [("benchmark", "figure (medians)", "target", "met")]
    shown = {True: "yes", False: "NO", None: "—"}
    table += [(name, figure, target, shown[met]) for name, figure, target, met in rows(results)]
    widths = [max(len(row[i]) for row in table) for i in range(4)]
    for index, row in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    return 0 if all(row[3] != "NO" for row in table[1:]) else 1


if __name__ == "__main__":
    sys.exit(main())
