#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

/// What shows of a ring that lies flat in a column of rings `spacing` apart: its neighbours hide its top, its
/// underside and its hole, so only its surface between them is left, a band with a crease where the ring reaches
/// furthest out. The band is the ring's own surface, with its colours and normals, read at no more than `sides`
/// bearings, those where its outline turns most, and it has twice as many facings, since a column shows only the half
/// that faces the eye.
/// An `upright` ring, such as one with teeth, gets a flat band without the crease, shaded as at its middle. Worth it
/// only where the rings are a few pixels apart. A `lidded` band is closed on top wherever it bridges a dip in the
/// outline, for the rings just below whole ones. A ring whose outline cannot be found gives an empty mesh.
std::shared_ptr<Mesh> StackedBand(const Mesh& ring, int sides, float spacing, bool upright = false,
                                  bool lidded = false);

}  // namespace engine
