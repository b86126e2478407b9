particles 1
# Twinkling stars over a dialog.
emitter dialog_sparkle
  area 360 240
  type stars
    image star.png 1 1 32 32
    rate 10
    burst 4
    max 80
    life 0.8 1.6
    speed 0 8
    angle -90 60
    spin 60 160
    size 26 2
    color FFFFFF FFE0A0
    alpha 255 60
    intense 1
  end
end
