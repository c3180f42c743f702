#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: `test.sh [release|sanitize] [ctest options]`, or
# `test.sh together [test program options]`, which runs in one process of the sanitize build every test that can share
# one, so that a test that leaves a handler or a timer into its freed memory is caught by the next.
set -euo pipefail
cd "$(dirname "$0")"
mode=release
if [[ ${1:-} == release || ${1:-} == sanitize || ${1:-} == together ]]; then
    mode=$1
    shift
fi
preset=$mode
[[ $mode == together ]] && preset=sanitize
tools/setup.sh test
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build --preset "$preset"
if [[ $mode != together ]]; then
    ctest --preset "$preset" -j "$(nproc)" "$@"
    exit
fi

# The suites that need a process of their own. Static state needs no reset code, because each test normally has a
# fresh process; these depend on one.
apart=(
    # They start the game, the services or the program itself, which a process does once: the game manager, the
    # services' bindings, the save, the analytics' currencies and the level stay for the next test.
    AdBanner AdEvents AdLoading AdMediator AdShowing Ads/PreBids Ads/VideoEndings Assist AttachedParts BuildView
    Campaign Caterpillars Consent/ConsentFailures ConsentForm Construction Conversion DebugButtons DebugTools Dragging
    Driver Energy Finish/BoxesLost FirstLevels FirstRun FreeStart GameEvents GameFlow Grid HangingBox Heartbeats
    LocalServices LocalServicesAtStartUp Mishaps/RideCameraOnLevel NewPart NimboClient ObstacleRide OwnedRam PartJoints
    PartModels Prediction PrivacyWindow Program ProgressReports Providers RatePrompt RemoteConfig Rewards
    Rewards/WinScreenReward RideCamera RideFlow RideReport Riding Riding/CartOfLevel ScreenReports SdkStartup
    Services/SdkOutage Shattering Soak Sounds SpecialCell Stars StuckCountdown TrackRide UserEvents VehicleRoot
    WardrobeTest Watchdog WebView WinScreen WindowShapes
    # They count on what a fresh process starts with, such as an empty physics world, frame and input counts from
    # nought, no services bound, the time zone of the environment, or an empty save and wallet.
    PhysicsJoints Routine UiPointer ServiceLocator DailyPassTest DriveTest MapTest MenuTest ShopTest Wallet TrackRegistry
)
filter=$(printf '%s.*:' "${apart[@]}")
if ! "build/$preset/tests" --one-process --gtest_brief=1 --gtest_filter="-${filter%:}" "$@"; then
    echo "A test failed in a process shared with others. If it passes alone, it leaves or needs static state:" \
        "mend that, or add its suite to the list in test.sh." >&2
    exit 1
fi
