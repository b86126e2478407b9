#!/usr/bin/env python3
# Small X11 client for the end-to-end test: counts the non-black pixels of a window
# ("pixels WID"), asks it to close the way a window manager does ("close WID") or takes the
# keyboard focus away from every window ("unfocus WID").
import ctypes
import ctypes.util
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_byte * 256)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_byte * 128)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]


def main():
    cmd, wid = sys.argv[1], int(sys.argv[2], 0)
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        print("no display", file=sys.stderr)
        return 2
    if cmd == "pixels":
        attrs = XWindowAttributes()
        x11.XGetWindowAttributes(dpy, wid, ctypes.byref(attrs))
        img = x11.XGetImage(dpy, wid, 0, 0, attrs.width, attrs.height, 0xFFFFFFFF, 2)
        if not img:
            print("no image", file=sys.stderr)
            return 2
        lit = 0
        for y in range(0, attrs.height, 4):
            for x in range(0, attrs.width, 4):
                if x11.XGetPixel(img, x, y) & 0xFFFFFF:
                    lit += 1
        x11.XDestroyImage(img)
        print(lit)
    elif cmd == "close":
        ev = XClientMessageEvent()
        ev.type = 33  # ClientMessage
        ev.window = wid
        ev.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.format = 32
        ev.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(dpy, wid, 0, 0, ctypes.byref(ev))
        x11.XFlush(dpy)
    elif cmd == "unfocus":
        x11.XSetInputFocus(dpy, 0, 0, 0)  # None, RevertToNone, CurrentTime
        x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)
    return 0


sys.exit(main())
