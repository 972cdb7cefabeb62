#!/usr/bin/env python3
"""Clicks a point of a wlroots compositor's screen (sway) with a virtual pointer, the way a mouse
would: the compositor gains a pointer for the duration, moves it to the point and presses the left
button (or another). A headless sway has no input device at all, so Wayland clients (waybar) get no pointer
otherwise. Speaks the virtual-pointer protocol through libwayland-client (a dependency of sway)
with ctypes, so it needs no build.

usage: wayland_pointer.py <x> <y> <output width> <output height> [button: 1 left (default), 2 middle, 3 right]
(in the session's environment: WAYLAND_DISPLAY, XDG_RUNTIME_DIR)"""

import ctypes
import sys
import time

BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}  # BTN_LEFT, BTN_MIDDLE, BTN_RIGHT


class Message(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("signature", ctypes.c_char_p), ("types", ctypes.c_void_p)]


class Interface(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("version", ctypes.c_int), ("method_count", ctypes.c_int),
                ("methods", ctypes.POINTER(Message)), ("event_count", ctypes.c_int),
                ("events", ctypes.POINTER(Message))]


class Argument(ctypes.Union):
    _fields_ = [("u", ctypes.c_uint32), ("i", ctypes.c_int32), ("s", ctypes.c_char_p), ("o", ctypes.c_void_p)]


wl = ctypes.CDLL("libwayland-client.so.0")
wl.wl_display_connect.restype = ctypes.c_void_p
wl.wl_display_connect.argtypes = [ctypes.c_char_p]
wl.wl_display_roundtrip.argtypes = [ctypes.c_void_p]
wl.wl_display_disconnect.argtypes = [ctypes.c_void_p]
wl.wl_proxy_add_listener.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
wl.wl_proxy_marshal_array_flags.restype = ctypes.c_void_p
wl.wl_proxy_marshal_array_flags.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_void_p, ctypes.c_uint32,
                                            ctypes.c_uint32, ctypes.POINTER(Argument)]
registry_interface = Interface.in_dll(wl, "wl_registry_interface")
seat_interface = Interface.in_dll(wl, "wl_seat_interface")
NO_TYPES = (ctypes.c_void_p * 8)()


def interface(name, methods, types=None):
    table = (Message * len(methods))(*[Message(n.encode(), s.encode(), ctypes.addressof(types or NO_TYPES))
                                       for n, s in methods])
    return Interface(name.encode(), 1, len(methods), table, 0, None), table


# The requests of zwlr_virtual_pointer_v1 in protocol order; it has no events.
POINTER, _pointer_methods = interface("zwlr_virtual_pointer_v1", [
    ("motion", "uff"), ("motion_absolute", "uuuuu"), ("button", "uuu"), ("axis", "uuf"), ("frame", ""),
    ("axis_source", "u"), ("axis_stop", "uu"), ("axis_discrete", "uufi"), ("destroy", "")])
_create_types = (ctypes.c_void_p * 2)(ctypes.addressof(seat_interface), ctypes.addressof(POINTER))
MANAGER, _manager_methods = interface("zwlr_virtual_pointer_manager_v1",
                                      [("create_virtual_pointer", "?on"), ("destroy", "")], _create_types)


def request(proxy, opcode, *args, new=None):
    array = (Argument * max(len(args), 1))(*args)
    return wl.wl_proxy_marshal_array_flags(proxy, opcode, ctypes.addressof(new) if new else None,
                                           1, 0, array)


def click(x, y, width, height, button=1):
    display = wl.wl_display_connect(None)
    if not display:
        sys.exit("no Wayland display")
    registry = request(display, 1, Argument(o=None), new=registry_interface)  # wl_display.get_registry
    found = {}

    @ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32, ctypes.c_char_p, ctypes.c_uint32)
    def on_global(data, registry, name, iface, version):
        found.setdefault(iface, name)

    @ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32)
    def on_remove(data, registry, name):
        pass

    listener = (ctypes.c_void_p * 2)(ctypes.cast(on_global, ctypes.c_void_p), ctypes.cast(on_remove, ctypes.c_void_p))
    wl.wl_proxy_add_listener(registry, listener, None)
    wl.wl_display_roundtrip(display)
    name = found.get(b"zwlr_virtual_pointer_manager_v1")
    if name is None:
        sys.exit("the compositor offers no virtual pointer")
    # wl_registry.bind(name, interface name, version, new id)
    manager = request(registry, 0, Argument(u=name), Argument(s=MANAGER.name), Argument(u=1), Argument(o=None),
                      new=MANAGER)
    pointer = request(manager, 0, Argument(o=None), Argument(o=None), new=POINTER)
    wl.wl_display_roundtrip(display)
    # Clients learn of the new pointer and ask for it before it moves.
    time.sleep(0.5)

    def send(opcode, *values):
        request(pointer, opcode, *[Argument(u=v) for v in values])
        request(pointer, 4)  # frame
        wl.wl_display_roundtrip(display)

    now = int(time.monotonic() * 1000) & 0xFFFFFFFF
    send(1, now, x, y, width, height)
    time.sleep(0.2)
    send(2, now + 200, BUTTONS[button], 1)
    time.sleep(0.1)
    send(2, now + 300, BUTTONS[button], 0)
    time.sleep(0.3)
    request(pointer, 8)  # destroy
    wl.wl_display_roundtrip(display)
    wl.wl_display_disconnect(display)


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__.splitlines()[-2])
    click(*(int(v) for v in sys.argv[1:]))
