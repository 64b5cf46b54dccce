"""The layout of the generated data assets, shared by the generators in this folder."""

import json


def dump(value, indent=0):
    """JSON with objects one member a line and lists of plain values on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        items = [f'{pad}  {json.dumps(key)}: {dump(item, indent + 1)}' for key, item in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}" if items else "{}"
    if isinstance(value, list):
        if all(not isinstance(item, (dict, list)) for item in value):
            return "[" + ", ".join(json.dumps(item) for item in value) + "]"
        return "[\n" + ",\n".join(f"{pad}  {dump(item, indent + 1)}" for item in value) + f"\n{pad}]"
    return json.dumps(value)
