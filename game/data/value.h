#pragma once

// The resource vocabulary. Nothing keys on it: resource values are keyed by CollectableType names.
enum class Value : int { Money = 0, Wood = 1, Stone = 2, Iron = 3, Rail = 4 };
