/*
 * Reads the monkey's options. Environment variables for seed, events and seconds are read first.
 * The command line follows as option-value pairs, each overriding what came before. An unreadable
 * number, an unknown option or an option without a value gives none, and main then prints
 * kMonkeyUsage.
 */
#include "monkey_options.h"

#include <QByteArray>
#include <random>

const char* const kMonkeyUsage =
    "usage: redox_monkey [--seed S] [--events N] [--seeds K | --seconds T] "
    "[--event-limit-ms M] [--trace 1]\n"
    "  runs K seeds from S on (or seeds from S on for T seconds), N events each;\n"
    "  an event that takes longer than M ms (default 1000) fails the run.\n"
    "  REDOX_MONKEY_SEED, REDOX_MONKEY_EVENTS, REDOX_MONKEY_SECONDS stand in for\n"
    "  --seed, --events and --seconds.\n";

namespace {

std::optional<qulonglong> number(const QString& text) {
  bool ok = false;
  // toULongLong fails on a sign or any non-digit, so "-1" or "10s" makes the whole reading fail.
  const qulonglong value = text.toULongLong(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

std::optional<qulonglong> fromEnvironment(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return number(qEnvironmentVariable(name));
}

}  // namespace

std::optional<MonkeyOptions> readOptions(const QStringList& arguments) {
  MonkeyOptions options;
  std::optional<qulonglong> seed = fromEnvironment("REDOX_MONKEY_SEED");
  std::optional<qulonglong> events = fromEnvironment("REDOX_MONKEY_EVENTS");
  std::optional<qulonglong> seconds = fromEnvironment("REDOX_MONKEY_SECONDS");
  std::optional<qulonglong> seeds;
  std::optional<qulonglong> limit;
  std::optional<qulonglong> trace;
  // arguments[0] is the program's name, so pairs start at index 1.
  for (qsizetype i = 1; i < arguments.size(); i += 2) {
    // A trailing option with no value fails the whole reading.
    if (i + 1 >= arguments.size()) return std::nullopt;
    const QString& option = arguments[i];
    const std::optional<qulonglong> value = number(arguments[i + 1]);
    if (!value) return std::nullopt;
    if (option == QLatin1String("--seed")) {
      seed = value;
    } else if (option == QLatin1String("--events")) {
      events = value;
    } else if (option == QLatin1String("--seeds")) {
      seeds = value;
    } else if (option == QLatin1String("--seconds")) {
      seconds = value;
    } else if (option == QLatin1String("--event-limit-ms")) {
      limit = value;
    } else if (option == QLatin1String("--trace")) {
      trace = value;
    } else {
      return std::nullopt;
    }
  }
  // random_device yields an unsigned int, so a drawn seed is limited to that range, while a given
  // seed may use all 64 bits.
  options.seed = seed ? *seed : std::random_device()();
  if (events) options.events = static_cast<long>(*events);
  if (seeds) options.seeds = static_cast<long>(*seeds);
  // --seconds 0 gives a zero duration, so main stops before running any seed.
  if (seconds) options.duration = std::chrono::seconds(*seconds);
  if (limit) options.eventLimit = std::chrono::milliseconds(*limit);
  // Any non-zero value, not only 1, turns tracing on.
  options.trace = trace.value_or(0) != 0;
  return options;
}
