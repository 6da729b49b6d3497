// Placeholder translation unit until the layer has sources of its own.
