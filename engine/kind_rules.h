// The kinds' own rules where ICU's spell-out differs from the grammars:
// each a correction of ICU's words for one language and kind, with its
// reference beside its definition (engine/kind_rules.cpp).
#pragma once

namespace tavro {

class SpellOut;
enum Language : int;

} // namespace tavro
