// The subcommands of run.cpp and stress.cpp.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "manifest/manifest.h"

namespace setter {

using ManifestSource = std::function<const manifest::Manifest&()>;

void add_run_command(CLI::App& app, const ManifestSource& manifest);
void add_stress_command(CLI::App& app, const ManifestSource& manifest);

}  // namespace setter
