def draw_all(d, out, root):
    pass
